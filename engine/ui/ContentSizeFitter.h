#pragma once
#include "engine/core/Component.h"

namespace eng {

enum class FitMode { Unconstrained = 0, PreferredSize = 1 };

// Sizes its own rectangle to its preferred size (a layout group's or a text's) along the chosen axes, so a scroll
// view's content grows with its rows.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    template <class V>
    void Reflect(V& v) {
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }
};

}  // namespace eng

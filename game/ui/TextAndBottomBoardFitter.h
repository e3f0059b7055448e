#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A board that grows with its text: the text keeps its width and takes its preferred height; the board (this
// object's rectangle) frames it with the paddings, never lower than its minimum.
class TextAndBottomBoardFitter : public eng::Component {
public:
    float paddingX = 0;
    float paddingY = 0;
    float minHeight = 0;
    eng::Ref<eng::Text> text;

    template <class V>
    void Reflect(V& v) {
        v("paddingX", paddingX);
        v("paddingY", paddingY);
        v("minHeight", minHeight);
        v("text", text);
    }

    void Fit();
};

}  // namespace game

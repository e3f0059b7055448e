#pragma once
#include "engine/core/Component.h"

namespace eng {

// Clips the element's children to its rectangle (the screen rectangle around it: the drawing backend clips to
// axis-aligned rectangles only) for drawing and for ray casts. Its own graphic is drawn only with showMaskGraphic.
class Mask : public Component {
public:
    bool showMaskGraphic = true;

    template <class V>
    void Reflect(V& v) {
        v("showMaskGraphic", showMaskGraphic);
    }
};

}  // namespace eng

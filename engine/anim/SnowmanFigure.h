#pragma once
#include "engine/anim/FigurePainter.h"
#include "engine/anim/SkeletonSkinData.h"

namespace eng {

// The park's mascot in the skeleton stand-in: a snowman standing on the origin, bobbing with the animation's time,
// waving its stick arms in any pose but the idle "1"; the skin's colour is its scarf, its hat any of "tophat",
// "beanie" (in the skin's hat colour) or none.
class SnowmanFigure {
public:
    static void Draw(const FigurePainter& painter, float height, const SkeletonSkinData* skin, Color scarf,
                     bool waving, float phase);
};

}  // namespace eng

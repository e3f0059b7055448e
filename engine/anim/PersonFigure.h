#pragma once
#include "engine/anim/FigurePainter.h"
#include "engine/anim/FigurePose.h"
#include "engine/anim/SkeletonSkinData.h"

namespace eng {

// A person of the skeleton stand-in: head, body, two-part arms and legs, boots and what the pose carries (skis and
// poles, a board, a tube, a flag), dressed by the skin, facing +x and standing on the origin. `height` is the
// figure's height in local units before the skin's size.
class PersonFigure {
public:
    static void Draw(const FigurePainter& painter, float height, const SkeletonSkinData* skin, Color tint,
                     const FigurePose& pose);
};

}  // namespace eng

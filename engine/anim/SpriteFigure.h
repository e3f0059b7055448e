#pragma once
#include "engine/anim/FigurePainter.h"
#include "engine/anim/SkeletonAnimationData.h"
#include "engine/render/Sprite.h"

namespace eng {

// A picture standing on the transform's origin, width × height local units, moved over the animation's loop by
// its motion (see SkeletonAnimationData) and tinted by the skin's alpha.
class SpriteFigure {
public:
    static void Draw(const FigurePainter& painter, float width, float height, const Sprite& picture,
                     const SkeletonAnimationData* animation, float phase, float alpha);

private:
    // The four corners (bottom-left first, counter-clockwise) after the motion at `phase`.
    static void Corners(Vector2 (&corners)[4], float width, float height, const SkeletonAnimationData* animation,
                        float phase);
};

}  // namespace eng

#pragma once
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonMesh.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace eng {

class FigurePainter;

// The stand-in drawing of a skeleton, standing on the transform's origin, posed by the mesh's animation and time
// and dressed by its skin. The data's `figure` picks the drawing: an articulated person, the snowman mascot, a bird,
// a flag, a picture moved by the animation (a sprite figure whose picture is missing draws as the plain one); any other
// skeleton is a plain figure of the data's size tinted by the skin, with a label plate naming its pose (the
// skeleton's name in the setup pose). `unit` is local units per data unit.
class SkeletonFigure {
public:
    static void Draw(const RenderContext& context, const Transform& transform, const SkeletonData& data,
                     const SkeletonMesh& mesh, float unit);

private:
    // A sprite figure's picture for the skin and animation; null when it has none that loaded.
    static const Sprite* Picture(const SkeletonData& data, const std::string& skinName,
                                 const SkeletonAnimationData* animation);
    static void DrawPlain(const RenderContext& context, const FigurePainter& painter, const SkeletonData& data,
                          const SkeletonMesh& mesh, Color skin, float phase, float unit);
    // The text upright on a light plate centred on a screen point.
    static void Label(const RenderContext& context, const std::string& text, Vector2 centre, int pixels);
};

}  // namespace eng

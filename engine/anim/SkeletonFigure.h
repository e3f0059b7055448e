#pragma once
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonMesh.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace eng {

// The placeholder drawing of a skeleton: a figure (shadow, legs, body, head) of the data's size, tinted by the
// mesh's skin and swaying with its pose, standing on the transform's origin, and a label plate with the pose's
// animation (the skeleton's name in the setup pose). `unit` is local units per data unit.
class SkeletonFigure {
public:
    static void Draw(const RenderContext& context, const Transform& transform, const SkeletonData& data,
                     const SkeletonMesh& mesh, float unit);

private:
    static void Ellipse(const RenderContext& context, const Transform& transform, Vector2 centre, Vector2 radii,
                        Color color);
    static void Quad(const RenderContext& context, const Transform& transform, const Vector2 (&corners)[4],
                     Color color);
    // The text upright on a light plate centred on a screen point.
    static void Label(const RenderContext& context, const std::string& text, Vector2 centre, int pixels);
};

}  // namespace eng

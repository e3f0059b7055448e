#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/RenderContext.h"

namespace eng {

// Flat shapes in a transform's local units, the vocabulary of the skeleton stand-in's figures. Nothing is
// allocated: every shape is built in a fixed buffer and handed to the backend at once.
class FigurePainter {
public:
    static constexpr int kEllipseSegments = 18;

    FigurePainter(const RenderContext& context, const Transform& transform) : context_(context), transform_(transform) {}

    void Ellipse(Vector2 centre, Vector2 radii, Color color) const;
    // A convex polygon of at most kEllipseSegments corners, in order.
    void Polygon(const Vector2* corners, int count, Color color) const;
    void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) const { const Vector2 q[4] = {a, b, c, d}; Polygon(q, 4, color); }
    // A rounded stroke from a to b.
    void Limb(Vector2 a, Vector2 b, float width, Color color) const;
    // A straight stroke with square ends.
    void Bar(Vector2 a, Vector2 b, float width, Color color) const;

    const RenderContext& context() const { return context_; }
    const Transform& transform() const { return transform_; }

private:
    const RenderContext& context_;
    const Transform& transform_;
};

}  // namespace eng

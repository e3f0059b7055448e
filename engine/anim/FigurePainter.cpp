/*
 * Turns simple shapes into corner lists in local units. Ellipse, Bar (by way of Quad) and Limb end
 * in Polygon, which moves the corners to the screen and sends them to the backend in one call. The
 * buffers live on the stack.
 */
#include "engine/anim/FigurePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

void FigurePainter::Ellipse(Vector2 centre, Vector2 radii, Color color) const {
    Vector2 corners[kEllipseSegments];
    for (int i = 0; i < kEllipseSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kEllipseSegments;
        corners[i] = {centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)};
    }
    Polygon(corners, kEllipseSegments, color);
}

void FigurePainter::Polygon(const Vector2* corners, int count, Color color) const {
    // Corners beyond the buffer are dropped; fewer than three draw nothing.
    count = std::min(count, kEllipseSegments);
    if (count < 3) return;
    Vertex vertices[kEllipseSegments];
    int indices[3 * (kEllipseSegments - 2)];
    for (int i = 0; i < count; ++i) vertices[i] = {context_.ToScreen(transform_, corners[i]), color, {}};
    // A fan round corner 0, which is why the outline must be convex. Four corners give the
    // triangles 0 1 2 and 0 2 3.
    for (int i = 0; i < count - 2; ++i) {
        indices[3 * i] = 0;
        indices[3 * i + 1] = i + 1;
        indices[3 * i + 2] = i + 2;
    }
    context_.backend().DrawGeometry(nullptr, vertices, count, indices, 3 * (count - 2));
}

void FigurePainter::Bar(Vector2 a, Vector2 b, float width, Color color) const {
    Vector2 d{b.x - a.x, b.y - a.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The normal below divides by the length, so ends that coincide stop here.
    if (length <= 1e-6f) return;
    const Vector2 n{-d.y / length * width * 0.5f, d.x / length * width * 0.5f};
    Quad({a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}, color);
}

void FigurePainter::Limb(Vector2 a, Vector2 b, float width, Color color) const {
    // One convex outline: a half circle round each end, joined by the straight sides.
    constexpr int kArc = 5;
    const float r = width * 0.5f;
    const float heading = std::atan2(b.y - a.y, b.x - a.x);
    Vector2 corners[2 * kArc];
    for (int i = 0; i < kArc; ++i) {
        const float t = std::numbers::pi_v<float> * static_cast<float>(i) / (kArc - 1);
        // For a stroke along +x the arc at b runs from -90 to 90 degrees and the one at a from 90
        // to 270, so the corners go round once in order.
        const float atB = heading - std::numbers::pi_v<float> / 2 + t;
        const float atA = atB + std::numbers::pi_v<float>;
        corners[i] = {b.x + r * std::cos(atB), b.y + r * std::sin(atB)};
        corners[kArc + i] = {a.x + r * std::cos(atA), a.y + r * std::sin(atA)};
    }
    Polygon(corners, 2 * kArc, color);
}

}  // namespace eng

/*
 * Even-odd test: each edge crossed by a ray from the point towards +x flips the answer.
 */
#include "engine/input/PolygonCollider2D.h"

namespace eng {

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
    if (points.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2& a = points[i];
        const Vector2& b = points[j];
        // The first test fails for horizontal edges, so the divisor is never zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace eng

#pragma once
#include <vector>

#include "engine/input/Collider2D.h"

namespace eng {

// A closed polygon through its points (either winding); fewer than three points cover nothing.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    template <class V>
    void Reflect(V& v) {
        v("offset", offset);
        v("points", points);
    }

protected:
    bool ContainsLocal(Vector2 local) const override;
};

}  // namespace eng

#pragma once
#include "engine/core/Vector.h"

namespace eng {

class Collider2D;

class Physics2D {
public:
    // The enabled collider on an active object under the world point that draws on top: the highest sorting
    // layer and order of its object's renderer, or of its nearest ancestor's (colliders without one rank below
    // all others), then the most recently created. Null when none covers the point.
    static Collider2D* OverlapPoint(Vector2 world);
};

}  // namespace eng

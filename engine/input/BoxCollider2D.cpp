/*
 * Tests a point against a centred box, edges included: width 1 reaches x = 0.5.
 */
#include "engine/input/BoxCollider2D.h"

#include <cmath>

namespace eng {

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

}  // namespace eng

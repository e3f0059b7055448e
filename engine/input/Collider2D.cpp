/*
 * Brings a world point into the object's local space at the object's own depth, then subtracts the
 * offset before the shape's test.
 */
#include "engine/input/Collider2D.h"

#include "engine/core/Transform.h"

namespace eng {
namespace {
uint64_t g_nextSerial = 1;
}

Collider2D::Collider2D() : serial_(g_nextSerial++) {}

bool Collider2D::OverlapPoint(Vector2 world) const {
    Vector3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
    return ContainsLocal(local.xy() - offset);
}

}  // namespace eng

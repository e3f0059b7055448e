#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace eng {

// A 3x4 affine map (a 3x3 linear part and a translation) for composing transforms: a point goes through a chain
// of them in one product instead of a quaternion rotation per level.
struct Affine3 {
    // Rows of the linear part; t is the translation.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    // Scales, then rotates, then translates.
    static Affine3 FromTRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The inverse of FromTRS, with a zero scale axis collapsing that axis instead of dividing by zero.
    static Affine3 InverseOfTRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // This map applied after `inner`.
    Affine3 operator*(const Affine3& inner) const;
    Vector3 Apply(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }
};

}  // namespace eng

/*
 * Builds affine maps from a position, rotation and scale, forward or inverse, and chains them.
 * Both builders start from the same rotation matrix: the forward one scales its columns, the
 * inverse one scales the rows of its transpose.
 */
#include "engine/core/Affine3.h"

namespace eng {
namespace {

float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

// The rotation matrix of a unit quaternion.
void RotationRows(Quaternion q, float (&r)[3][3]) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r[0][0] = 1 - 2 * (yy + zz);
    r[0][1] = 2 * (xy - wz);
    r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz);
    r[1][1] = 1 - 2 * (xx + zz);
    r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy);
    r[2][1] = 2 * (yz + wx);
    r[2][2] = 1 - 2 * (xx + yy);
}

}  // namespace

Affine3 Affine3::FromTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Affine3 a;
    float r[3][3];
    RotationRows(rotation, r);
    const float s[3] = {scale.x, scale.y, scale.z};
    // Scaling columns makes the scale act before the rotation.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * s[j];
    a.t = position;
    return a;
}

Affine3 Affine3::InverseOfTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // S^-1 * R^T * (p - t)
    Affine3 a;
    float r[3][3];
    RotationRows(rotation, r);
    const float s[3] = {SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a.m[i][j] = s[i] * r[j][i];
    // Apply adds a.t as well, so this relies on t still being zero and must come before it is set.
    const Vector3 moved = a.Apply(-position);
    a.t = moved;
    return a;
}

Affine3 Affine3::operator*(const Affine3& inner) const {
    Affine3 a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a.m[i][j] = m[i][0] * inner.m[0][j] + m[i][1] * inner.m[1][j] + m[i][2] * inner.m[2][j];
    // The inner translation passes through this whole map: doubling then moving by 1, after an
    // inner move of 3, gives 7.
    a.t = Apply(inner.t);
    return a;
}

}  // namespace eng

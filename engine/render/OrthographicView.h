#pragma once
#include "engine/core/Vector.h"

namespace eng {

// The projection of an orthographic camera looking along +z. Screen points are pixels with the origin at the
// bottom-left and y up; viewport points run from (0,0) to (1,1). The z of a screen or viewport point is the
// distance in front of the camera.
struct OrthographicView {
    Vector3 position{0, 0, -10};
    // Half the visible height in world units.
    float orthographicSize = 5;
    // Width over height.
    float aspect = 1;
    float pixelWidth = 1;
    float pixelHeight = 1;

    float HalfHeight() const { return orthographicSize; }
    float HalfWidth() const { return orthographicSize * aspect; }

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    Vector3 ScreenToViewport(Vector3 screen) const;
    Vector3 ViewportToScreen(Vector3 viewport) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
};

}  // namespace eng

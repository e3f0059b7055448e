/*
 * Converts points between world, viewport and screen pixels for a camera without rotation; the
 * world-to-screen pair goes through viewport space. The sizes are divisors here, so
 * orthographicSize, aspect and the pixel sizes must not be zero.
 */
#include "engine/render/OrthographicView.h"

namespace eng {

// With size 5, aspect 1 and the camera at x = 0, world x = 2.5 gives 2.5 / 10 + 0.5 = 0.75.
Vector3 OrthographicView::WorldToViewport(Vector3 world) const {
    return {(world.x - position.x) / (2 * HalfWidth()) + 0.5f, (world.y - position.y) / (2 * HalfHeight()) + 0.5f,
            world.z - position.z};
}

Vector3 OrthographicView::ViewportToWorld(Vector3 viewport) const {
    return {position.x + (viewport.x - 0.5f) * 2 * HalfWidth(), position.y + (viewport.y - 0.5f) * 2 * HalfHeight(),
            position.z + viewport.z};
}

Vector3 OrthographicView::ScreenToViewport(Vector3 screen) const {
    return {screen.x / pixelWidth, screen.y / pixelHeight, screen.z};
}

Vector3 OrthographicView::ViewportToScreen(Vector3 viewport) const {
    return {viewport.x * pixelWidth, viewport.y * pixelHeight, viewport.z};
}

Vector3 OrthographicView::WorldToScreen(Vector3 world) const { return ViewportToScreen(WorldToViewport(world)); }

Vector3 OrthographicView::ScreenToWorld(Vector3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

float OrthographicView::PixelsPerUnit() const { return pixelHeight / (2 * HalfHeight()); }

}  // namespace eng

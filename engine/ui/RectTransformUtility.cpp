/*
 * Maps screen points into a rectangle's local space and world points onto the screen. The
 * containment test is that same local conversion followed by a bounds check, so without a camera
 * it answers false.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Canvas.h"

namespace eng {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    if (!camera) return false;
    // Must come before the conversion: the rectangle's world placement follows its canvas, and the
    // canvas follows the camera.
    if (Canvas* canvas = Canvas::Of(rt.gameObject())) canvas->rootCanvas()->SyncToCamera();
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    local = rt.InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rt, screen, camera, local) && rt.ContainsLocal(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

}  // namespace eng

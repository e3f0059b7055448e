#pragma once
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Conversions between screen points and UI rectangles through a camera (a screen-space canvas follows its camera,
// so the answers hold within the frame the camera moved in).
class RectTransformUtility {
public:
    // The local point of rt under a screen point; false without a camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace eng

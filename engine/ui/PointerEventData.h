#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class Camera;

// One pointer (a finger or the mouse) as the event system follows it from press to release.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The element hovered, the one that took the press (and will get the click), the one under the press point,
    // and the one being dragged.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // The camera the pressed element's canvas is seen through, for turning positions into local points.
    Camera* pressEventCamera = nullptr;
};

}  // namespace eng

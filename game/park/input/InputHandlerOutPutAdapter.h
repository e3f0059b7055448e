#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"

namespace game {

// Where the gestures go: pans and zooms to the park camera, taps to the tappable object under the point.
class InputHandlerOutPutAdapter {
public:
    static void ProcessMoveAction(eng::Vector2 offset);
    static void ProcessScaleAction(float offset);
    // A tap at a screen position.
    static void ProcessClickAction(eng::Vector2 pos);
    // A tap at a world point: the one collider there gets it, when its object is tappable.
    static void ProcessClickAtWorld(eng::Vector2 world);
    // The world point under a screen position; the camera is found once and kept.
    static eng::Vector2 ScreenToWorld(eng::Vector2 pos);

private:
    static eng::Camera* Camera();
    static inline eng::Ref<eng::Camera> mainCamera;
};

}  // namespace game

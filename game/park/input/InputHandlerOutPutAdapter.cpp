/*
 * Carries out the gestures: pans and zooms go to InputTargetCamera and are dropped while there is
 * none, while a tap is turned into a world point, tested against the 2D colliders and passed to
 * the hit object's IClickInScene.
 */
#include "game/park/input/InputHandlerOutPutAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/input/IClickInScene.h"

namespace game {

void InputHandlerOutPutAdapter::ProcessMoveAction(eng::Vector2 offset) {
    if (InputTargetCamera::instance) InputTargetCamera::instance->MoveCamera(offset);
}

void InputHandlerOutPutAdapter::ProcessScaleAction(float offset) {
    if (InputTargetCamera::instance) InputTargetCamera::instance->ScaleCamera(offset);
}

eng::Camera* InputHandlerOutPutAdapter::Camera() {
    // Looked up again whenever the kept reference is empty, for example on first use.
    if (!mainCamera) mainCamera = eng::Camera::main();
    return mainCamera.Get();
}

eng::Vector2 InputHandlerOutPutAdapter::ScreenToWorld(eng::Vector2 pos) {
    eng::Camera* camera = Camera();
    // Without a camera the screen position comes back unconverted.
    if (!camera) return pos;
    const eng::Vector3 w = camera->ScreenToWorldPoint({pos.x, pos.y, 0});
    return {w.x, w.y};
}

void InputHandlerOutPutAdapter::ProcessClickAction(eng::Vector2 pos) { ProcessClickAtWorld(ScreenToWorld(pos)); }

void InputHandlerOutPutAdapter::ProcessClickAtWorld(eng::Vector2 world) {
    eng::Collider2D* hit = eng::Physics2D::OverlapPoint(world);
    if (!hit) return;
    if (auto* target = hit->gameObject().GetComponent<IClickInScene>()) target->OnClick();
}

}  // namespace game

#include "game/park/camera/InputTargetCamera.h"

#include "engine/core/Transform.h"

namespace game {

void InputTargetCamera::OnDestroy() {
    if (mainCamera == this) mainCamera = nullptr;
}

void InputTargetCamera::SetPos(eng::Vector3 pos) {
    transform().SetPosition({pos.x, pos.y, kCameraZ});
}

}  // namespace game

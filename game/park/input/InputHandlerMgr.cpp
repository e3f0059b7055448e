/*
 * Replaces the touch handler and passes camera move locks to it through one static reference; lock
 * calls do nothing while no handler is installed.
 */
#include "game/park/input/InputHandlerMgr.h"

#include "engine/core/GameObject.h"
#include "game/park/input/InputHandlerOnPhone.h"

namespace game {

void InputHandlerMgr::Init(eng::GameObject& gameObj) {
    // Removed within this call, so the two never handle the same touches.
    if (InputHandlerOnPhone* old = runningInputHandler.Get()) eng::Object::DestroyImmediate(old);
    runningInputHandler = gameObj.AddComponent<InputHandlerOnPhone>();
}

void InputHandlerMgr::LockCameraMove() {
    if (runningInputHandler) runningInputHandler->SetCameraLockingMove(true);
}

void InputHandlerMgr::ResumeCameraMove() {
    if (runningInputHandler) runningInputHandler->SetCameraLockingMove(false);
}

}  // namespace game

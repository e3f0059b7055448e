#pragma once
#include "engine/core/Ref.h"
#include "game/park/input/InputHandlerOnPhone.h"

namespace eng {
class GameObject;
}

namespace game {


// Installs the park's touch handler and carries the tutorials' camera lock to it.
class InputHandlerMgr {
public:
    // Adds a touch handler to gameObj; one installed before is removed, so only one handler ever runs.
    static void Init(eng::GameObject& gameObj);
    static void LockCameraMove();
    static void ResumeCameraMove();
    static InputHandlerOnPhone* RunningInputHandler() { return runningInputHandler.Get(); }

private:
    static inline eng::Ref<InputHandlerOnPhone> runningInputHandler;
};

}  // namespace game

#pragma once
#include <functional>

#include "engine/core/Vector.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// What the mascot tutorial uses of the main page and its windows: the upgrade button's block, the mascot's refill
// window, the task picture that flies into the main-task button, the button itself and the main-task window.
class ITutorialMainTask {
public:
    using Action = std::function<void()>;
    virtual ~ITutorialMainTask() = default;
    virtual void BlockUpgradeBtnClick() = 0;
    virtual void ResumeUpgradeBtnClick() = 0;

    virtual bool IsMascotRecoverWindow(eng::GameObject& window) = 0;
    // The refill window's ad button hidden, its free button shown.
    virtual void HideAdBtnAndShowFreeBtn(eng::GameObject& window) = 0;
    // The free button, bound to a free refill that closes the window; null when there is none.
    virtual eng::Button* GetFreeBtnForTutorial(eng::GameObject& window) = 0;

    // The task picture; null when the page has none.
    virtual eng::GameObject* FlyTaskImg() = 0;
    virtual void SetFlyTaskImgToCenter(eng::Vector3 worldPos) = 0;
    // Runs `landed` when the picture is back in the button (at once without a picture).
    virtual void SetFlyTaskToTargetPos(Action landed) = 0;
    // The main-task button's object and its button that opens the window; null when the page has none.
    virtual eng::GameObject* MainTaskButton() = 0;
    virtual eng::Button* ShowMainTaskPageButton() = 0;
    virtual void ShowMainTaskBtn() = 0;
    virtual bool IsMainTaskWindow(eng::GameObject& window) = 0;
};

}  // namespace game

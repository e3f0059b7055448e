#pragma once
#include "game/tutorial/seams/ITutorialMainTask.h"

namespace game {

// The mascot tutorial's hold on the main page: the bottom bar's upgrade button, the mascot's refill window, the
// task picture, the main-task button and its window.
class TutorialMainTask : public ITutorialMainTask {
public:
    void BlockUpgradeBtnClick() override;
    void ResumeUpgradeBtnClick() override;
    bool IsMascotRecoverWindow(eng::GameObject& window) override;
    void HideAdBtnAndShowFreeBtn(eng::GameObject& window) override;
    eng::Button* GetFreeBtnForTutorial(eng::GameObject& window) override;
    eng::GameObject* FlyTaskImg() override;
    void SetFlyTaskImgToCenter(eng::Vector3 worldPos) override;
    void SetFlyTaskToTargetPos(Action landed) override;
    eng::GameObject* MainTaskButton() override;
    eng::Button* ShowMainTaskPageButton() override;
    void ShowMainTaskBtn() override;
    bool IsMainTaskWindow(eng::GameObject& window) override;
};

}  // namespace game

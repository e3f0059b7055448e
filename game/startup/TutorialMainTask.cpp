/*
 * Gives the mascot tutorial its hold on main-page widgets and two kinds of window. Widgets are
 * reached through their singletons and windows through their components, and nothing is stored
 * between calls. A missing target makes a command do nothing and a getter return null, except that
 * the picture's flight still reports its landing.
 */
#include "game/startup/TutorialMainTask.h"

#include "engine/core/GameObject.h"
#include "game/ui/maintask/FlyTaskImg.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "game/ui/mascot/DeviceMascotHandFlushWindow.h"
#include "game/ui/upgrade/BottomButtonBar.h"

namespace game {

// The block is held by the bar, not here, so ResumeUpgradeBtnClick has to be called to lift it.
void TutorialMainTask::BlockUpgradeBtnClick() {
    if (BottomButtonBar::instance) BottomButtonBar::instance->BlockUpgradeBtnClick();
}

void TutorialMainTask::ResumeUpgradeBtnClick() {
    if (BottomButtonBar::instance) BottomButtonBar::instance->ResumeUpgradeBtnClick();
}

bool TutorialMainTask::IsMascotRecoverWindow(eng::GameObject& window) {
    return window.GetComponent<DeviceMascotHandFlushWindow>() != nullptr;
}

void TutorialMainTask::HideAdBtnAndShowFreeBtn(eng::GameObject& window) {
    if (auto* w = window.GetComponent<DeviceMascotHandFlushWindow>()) w->HideAdBtnAndShowFreeBtn();
}

eng::Button* TutorialMainTask::GetFreeBtnForTutorial(eng::GameObject& window) {
    auto* w = window.GetComponent<DeviceMascotHandFlushWindow>();
    return w ? w->GetFreeBtnForTutorial() : nullptr;
}

eng::GameObject* TutorialMainTask::FlyTaskImg() {
    // The game:: prefix picks the class, since the method of the same name hides it in this scope.
    return game::FlyTaskImg::instance ? &game::FlyTaskImg::instance->gameObject() : nullptr;
}

void TutorialMainTask::SetFlyTaskImgToCenter(eng::Vector3 worldPos) {
    if (game::FlyTaskImg::instance) game::FlyTaskImg::instance->SetFlyTaskImgToCenter(worldPos);
}

// Without a picture the landing is reported at once, inside this call, so the step waiting for it
// can go on.
void TutorialMainTask::SetFlyTaskToTargetPos(Action landed) {
    if (game::FlyTaskImg::instance)
        game::FlyTaskImg::instance->SetFlyTaskToTargetPos(std::move(landed));
    else if (landed)
        landed();
}

eng::GameObject* TutorialMainTask::MainTaskButton() {
    return game::MainTaskButton::instance ? &game::MainTaskButton::instance->gameObject() : nullptr;
}

// Returns the clickable button inside the widget, whereas MainTaskButton returns the whole
// widget's object; this can be null while that one is not.
eng::Button* TutorialMainTask::ShowMainTaskPageButton() {
    return game::MainTaskButton::instance ? game::MainTaskButton::instance->showMainTaskPageButton.Get() : nullptr;
}

void TutorialMainTask::ShowMainTaskBtn() {
    if (game::MainTaskButton::instance) game::MainTaskButton::instance->ShowBtn();
}

bool TutorialMainTask::IsMainTaskWindow(eng::GameObject& window) {
    return window.GetComponent<MainTaskWindow>() != nullptr;
}

}  // namespace game

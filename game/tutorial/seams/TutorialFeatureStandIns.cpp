/*
 * Answers calls to the camera focus and the feature neighbours with a warning in the log and an
 * empty result: null, false, zero or a default value. The callbacks passed in are dropped without
 * being run, so a step that waits for one hears nothing from here.
 */
#include "game/tutorial/seams/TutorialFeatureStandIns.h"

#include <string>

#include "game/core/util/LogUtil.h"

namespace game {
namespace {

// The std::string comes first because two character pointers can't be added; "the belt line" is
// logged as "tutorial: the belt line is not wired yet".
void NotWired(const char* what) { LogUtil::LogWarn(std::string("tutorial: ") + what + " is not wired yet"); }

}  // namespace

void TutorialCameraFocusStandIn::FocusByPos(eng::Vector3, TutorialFocusLevel, Action) { NotWired("the camera focus"); }
void TutorialCameraFocusStandIn::FocusByParkObjId(int, Action) { NotWired("the camera focus"); }
// False matches what happens to the callback: it is not kept and will not fire.
bool TutorialCameraFocusStandIn::BindCameraFocusCompleteEvent(Action) {
    NotWired("the camera focus");
    return false;
}

void TutorialRightBottomButtonsStandIn::ShowBtnGroupForTutorial(Action) { NotWired("the right-bottom buttons"); }
eng::Button* TutorialRightBottomButtonsStandIn::GetBtnForTutorial(TutorialRightBottomButton) {
    NotWired("the right-bottom buttons");
    return nullptr;
}

eng::GameObject* TutorialOrdersStandIn::Office() {
    NotWired("the order office");
    return nullptr;
}

eng::GameObject* TutorialMaterialGatherStandIn::Site() {
    NotWired("the gathering site");
    return nullptr;
}

int TutorialBeltLineUpStandIn::GetMaxLineUpPeopleNum() {
    NotWired("the belt line");
    return 0;
}

TutorialTapTarget TutorialQuickUpgradeStandIn::QuickUpgradeBtn() {
    NotWired("the quick upgrade");
    return {};
}

eng::Button* TutorialTreasureHuntStandIn::ShowFreeStartForTutorial(eng::GameObject&, Action) {
    NotWired("the treasure hunt windows");
    return nullptr;
}

}  // namespace game

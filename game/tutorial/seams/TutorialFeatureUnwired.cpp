/*
 * Holds the feature defaults that report a stray call: they log an error naming the neighbour,
 * then return an empty value. The callbacks handed over are ignored and do not run.
 */
#include "game/tutorial/seams/TutorialFeatureUnwired.h"

#include <string>

#include "game/core/util/LogUtil.h"

namespace game {
namespace {

// The anonymous namespace keeps this helper local, so a NotWired with another severity can exist
// in a different source file without a link clash.
void NotWired(const char* what) { LogUtil::LogErr(std::string("tutorial: ") + what + " is not wired"); }

}  // namespace

void TutorialRightBottomButtonsUnwired::ShowBtnGroupForTutorial(Action) { NotWired("the right-bottom buttons"); }
eng::Button* TutorialRightBottomButtonsUnwired::GetBtnForTutorial(TutorialRightBottomButton) {
    NotWired("the right-bottom buttons");
    return nullptr;
}

eng::GameObject* TutorialOrdersUnwired::Office() {
    NotWired("the order office");
    return nullptr;
}

eng::GameObject* TutorialMaterialGatherUnwired::Site() {
    NotWired("the gathering site");
    return nullptr;
}

int TutorialBeltLineUpUnwired::GetMaxLineUpPeopleNum() {
    NotWired("the belt line");
    return 0;
}

TutorialTapTarget TutorialQuickUpgradeUnwired::QuickUpgradeBtn() {
    NotWired("the quick upgrade");
    return {};
}

eng::Button* TutorialTreasureHuntUnwired::ShowFreeStartForTutorial(eng::GameObject&, Action) {
    NotWired("the treasure hunt windows");
    return nullptr;
}

}  // namespace game

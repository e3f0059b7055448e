/*
 * Passes the tutorials' button requests to RightBottomButtonMgr, looking up its instance on each
 * call.
 */
#include "game/startup/TutorialRightBottomButtonsAdapter.h"

#include "game/ui/RightBottomButtonMgr.h"

namespace game {

// Without a manager the action runs at once, so a tutorial waiting for it still goes on. An empty
// action is skipped.
void TutorialRightBottomButtonsAdapter::ShowBtnGroupForTutorial(Action open) {
    if (RightBottomButtonMgr* buttons = RightBottomButtonMgr::instance)
        buttons->ShowBtnGroupForTutorial(std::move(open));
    else if (open)
        open();
}

// Null when there is no manager, the manager has no such button, or the value matches no case.
eng::Button* TutorialRightBottomButtonsAdapter::GetBtnForTutorial(TutorialRightBottomButton which) {
    RightBottomButtonMgr* buttons = RightBottomButtonMgr::instance;
    if (!buttons) return nullptr;
    RightBottomButtonBase* button = nullptr;
    switch (which) {
        case TutorialRightBottomButton::Material: button = buttons->GetMaterialBtnForTutorial(); break;
        case TutorialRightBottomButton::Order: button = buttons->GetOrderBtnForTutorial(); break;
        case TutorialRightBottomButton::TreasureHunt: button = buttons->GetTreasureHuntBtnForTutorial(); break;
    }
    return button ? button->GetBtn() : nullptr;
}

}  // namespace game

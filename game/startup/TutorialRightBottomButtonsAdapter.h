#pragma once
#include "game/tutorial/seams/ITutorialRightBottomButtons.h"

namespace game {

// The feature tutorials' view of `RightBottomButtonMgr`.
class TutorialRightBottomButtonsAdapter : public ITutorialRightBottomButtons {
public:
    void ShowBtnGroupForTutorial(Action open) override;
    eng::Button* GetBtnForTutorial(TutorialRightBottomButton which) override;
};

}  // namespace game

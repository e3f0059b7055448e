#pragma once
#include "game/ui/RightBottomButtonBase.h"

namespace game {

// The treasure-hunt button: opens the hunt's start window.
class MainPageTreasureHuntButton : public RightBottomButtonBase {
public:
    RightBottomButtonType ButtonType() const override { return RightBottomButtonType::TreasureHunt; }

protected:
    void OnClicked() override;
};

}  // namespace game

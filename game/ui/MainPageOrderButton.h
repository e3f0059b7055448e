#pragma once
#include "game/ui/RightBottomButtonBase.h"

namespace game {

// The orders button: opens the order board.
class MainPageOrderButton : public RightBottomButtonBase {
public:
    RightBottomButtonType ButtonType() const override { return RightBottomButtonType::Order; }

protected:
    void OnClicked() override;
};

}  // namespace game

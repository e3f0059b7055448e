#pragma once
#include "game/ui/RightBottomButtonBase.h"

namespace game {

// The function card button: opens the function cards.
class MainPageFunctionCardButton : public RightBottomButtonBase {
public:
    RightBottomButtonType ButtonType() const override { return RightBottomButtonType::FunctionCard; }

protected:
    void OnClicked() override;
};

}  // namespace game

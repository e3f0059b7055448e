#pragma once
#include "game/ui/RightBottomButtonBase.h"

namespace game {

// The research button: never shown and without a handler.
class MainPageResearchButton : public RightBottomButtonBase {
public:
    RightBottomButtonType ButtonType() const override { return RightBottomButtonType::Research; }

protected:
    bool HasHandler() const override { return false; }
};

}  // namespace game

#pragma once
#include "game/ui/RightBottomButtonBase.h"

namespace game {

// The settings button: opens the settings.
class MainPageSettingButton : public RightBottomButtonBase {
public:
    RightBottomButtonType ButtonType() const override { return RightBottomButtonType::Setting; }

protected:
    void OnClicked() override;
};

}  // namespace game

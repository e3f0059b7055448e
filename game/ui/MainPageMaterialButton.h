#pragma once
#include "game/ui/RightBottomButtonBase.h"

namespace game {

// The material gathering button: the camera goes to the gathering zone.
class MainPageMaterialButton : public RightBottomButtonBase {
public:
    RightBottomButtonType ButtonType() const override { return RightBottomButtonType::Material; }

protected:
    void OnClicked() override;
};

}  // namespace game

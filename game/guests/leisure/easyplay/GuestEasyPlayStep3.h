#pragma once
#include "game/guests/leisure/easyplay/GuestEasyPlayStepBase.h"

namespace game {

// Out by the kiddie area's exit; then out of its head count and on.
class GuestEasyPlayStep3 : public GuestEasyPlayStepBase {
public:
    using GuestEasyPlayStepBase::GuestEasyPlayStepBase;
    void Enter() override;
};

}  // namespace game

#pragma once
#include "game/guests/ski/GuestSkiRingStepBase.h"

namespace game {

// The visit is over.
class GuestSkiRingStep3 : public GuestSkiRingStepBase {
public:
    using GuestSkiRingStepBase::GuestSkiRingStepBase;
    void Enter() override;
};

}  // namespace game

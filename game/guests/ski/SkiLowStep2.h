#pragma once
#include "game/guests/ski/SkiLowStepBase.h"

namespace game {

// Riding a belt place up; the place carries the guest.
class SkiLowStep2 : public SkiLowStepBase {
public:
    using SkiLowStepBase::SkiLowStepBase;
    void OnArrayTheTopOfConveyor();
};

}  // namespace game

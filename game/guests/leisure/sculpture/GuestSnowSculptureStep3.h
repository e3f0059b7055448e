#pragma once
#include "game/guests/leisure/sculpture/GuestSnowSculptureStepBase.h"

namespace game {

// Back out by the node the guest came in by; then out of the head count and on.
class GuestSnowSculptureStep3 : public GuestSnowSculptureStepBase {
public:
    using GuestSnowSculptureStepBase::GuestSnowSculptureStepBase;
    void Enter() override;
};

}  // namespace game

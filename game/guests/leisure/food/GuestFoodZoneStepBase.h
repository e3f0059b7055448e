#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"

namespace game {

class GuestFoodZoneBehaviourCtrl;

// A step of the food court visit.
class GuestFoodZoneStepBase : public GuestBehaviourCtrlStep<GuestFoodZoneBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
};

}  // namespace game

#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"

namespace game {

class GuestShoppingBehaviourCtrl;

// A step of the shopping visit.
class GuestShoppingStepBase : public GuestBehaviourCtrlStep<GuestShoppingBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
};

}  // namespace game

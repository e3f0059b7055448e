#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"

namespace game {

class GuestDressingLeaveBehaviourCtrl;

// Walks from the snow into the exit room, changes ("dress2" with the bar) and walks out indoors.
class DressLeaveStep1 : public GuestBehaviourCtrlStep<GuestDressingLeaveBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    void Enter() override;
};

}  // namespace game

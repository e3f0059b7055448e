#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"

namespace game {

class GuestDressingEnterBehaviourCtrl;

// Walks to the entry room's door, then inside to its changing point.
class DressingEnterStep1 : public GuestBehaviourCtrlStep<GuestDressingEnterBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    void Enter() override;
};

}  // namespace game

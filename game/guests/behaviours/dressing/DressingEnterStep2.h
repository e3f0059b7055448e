#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"

namespace game {

class GuestDressingEnterBehaviourCtrl;

// Changes ("dress1" with the bar), then walks out onto the snow with the board.
class DressingEnterStep2 : public GuestBehaviourCtrlStep<GuestDressingEnterBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    void Enter() override;
};

}  // namespace game

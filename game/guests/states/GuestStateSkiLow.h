#pragma once
#include "game/guests/states/GuestStateMachineBase.h"

namespace game {

// Skiing a run on the guest's clip rig (payload: the run's SkiAniData). Leaving the state before the run ends
// (the end of a life) stops the rig without the run's completion.
class GuestStateSkiLow : public GuestStateMachineBase {
public:
    explicit GuestStateSkiLow(Guest* guest) : GuestStateMachineBase(guest) {}
    void EnterState(const void* obj) override;
    void ExitState() override;
};

}  // namespace game

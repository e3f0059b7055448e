#pragma once
#include "game/guests/states/GuestStateMachineBase.h"

namespace game {

// Lying fallen; the bad behaviour plays the fall. Leaving re-initialises the shown skeleton.
class GuestStateFall : public GuestStateMachineBase {
public:
    explicit GuestStateFall(Guest* guest) : GuestStateMachineBase(guest) {}
    void EnterState(const void*) override {}
    void ExitState() override;
};

}  // namespace game

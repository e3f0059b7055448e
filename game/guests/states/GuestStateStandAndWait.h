#pragma once
#include "game/guests/states/GuestStateMachineBase.h"

namespace game {

// Standing with an animation while the progress bar runs; the guest is idle again before the completion runs.
class GuestStateStandAndWait : public GuestStateMachineBase {
public:
    explicit GuestStateStandAndWait(Guest* guest) : GuestStateMachineBase(guest) {}
    void EnterState(const void* obj) override;
    void ExitState() override;
};

}  // namespace game

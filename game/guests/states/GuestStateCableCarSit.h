#pragma once
#include "game/guests/states/GuestStateMachineBase.h"

namespace game {

// Sitting on a chair of the cable car, facing down.
class GuestStateCableCarSit : public GuestStateMachineBase {
public:
    explicit GuestStateCableCarSit(Guest* guest) : GuestStateMachineBase(guest) {}
    void EnterState(const void* obj) override;
};

}  // namespace game

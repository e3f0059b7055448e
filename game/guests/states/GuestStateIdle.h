#pragma once
#include "game/guests/states/GuestStateMachineBase.h"

namespace game {

// Standing with the stand animation of the walk mode.
class GuestStateIdle : public GuestStateMachineBase {
public:
    explicit GuestStateIdle(Guest* guest) : GuestStateMachineBase(guest) {}
    void EnterState(const void* obj) override;
    static const char* StandAnimOf(Guest& guest);
};

}  // namespace game

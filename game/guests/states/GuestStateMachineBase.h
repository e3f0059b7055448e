#pragma once
#include "game/park/framework/GuestStateEnum.h"

namespace game {

class Guest;

// One thing a guest's body can be doing. The payload is the record the caller passed to the switch (each state
// reads its own record type) and is valid only during the call.
class GuestStateMachineBase {
public:
    GuestStateEnum state = GuestStateEnum::Idle;

    explicit GuestStateMachineBase(Guest* guest) : _guest(guest) {}
    virtual ~GuestStateMachineBase() = default;
    virtual void EnterState(const void* obj) = 0;
    virtual void KeepState(const void*) {}
    virtual void ExitState() {}

protected:
    Guest* _guest;
};

}  // namespace game

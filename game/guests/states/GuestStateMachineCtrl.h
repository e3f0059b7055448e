#pragma once
#include <array>
#include <memory>

#include "game/guests/states/GuestStateMachineBase.h"
#include "game/park/framework/GuestStateEnum.h"

namespace game {

class GuestMoveCtrl;

// What a guest's body is doing now. A switch to the current state without isMust keeps it (KeepState); otherwise
// the current state is left and the new one made current before it is entered, so a completion that runs inside
// the entry (a zero-length snow walk) already sees the new state.
class GuestStateMachineCtrl {
public:
    static constexpr int kStateCount = 9;

    GuestStateMachineCtrl(Guest* guest, const std::shared_ptr<GuestMoveCtrl>& moveCtrl);

    bool SwitchState(GuestStateEnum state, const void* obj, bool isMust);
    GuestStateEnum GetState() const { return _curState; }
    // Leaves the current state for Idle without entering Idle (the end of a life).
    void Halt();

private:
    std::array<std::unique_ptr<GuestStateMachineBase>, kStateCount> stateDict;
    GuestStateMachineBase* _curGuestStateMachine = nullptr;
    GuestStateEnum _curState = GuestStateEnum::Idle;
    Guest* _guest;
};

}  // namespace game

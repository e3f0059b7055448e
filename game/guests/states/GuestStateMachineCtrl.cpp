/*
 * Owns one object for each guest state and moves the guest between them. SwitchState leaves the
 * old state, records the new one and enters it, passing the caller's payload through.
 * _curGuestStateMachine and _curState must change together, and the pointer is never null because
 * the constructor starts it at Idle.
 */
#include "game/guests/states/GuestStateMachineCtrl.h"

#include "engine/core/Log.h"
#include "game/guests/states/GuestStateCableCarSit.h"
#include "game/guests/states/GuestStateFall.h"
#include "game/guests/states/GuestStateIdle.h"
#include "game/guests/states/GuestStateStandAndWait.h"
#include "game/guests/states/GuestStateSkiLow.h"
#include "game/guests/states/GuestStateStandAndWaitForClick.h"
#include "game/guests/states/GuestStateWalk.h"

namespace game {

namespace {

size_t Slot(GuestStateEnum state) { return static_cast<size_t>(state); }

}  // namespace

GuestStateMachineCtrl::GuestStateMachineCtrl(Guest* guest, const std::shared_ptr<GuestMoveCtrl>& moveCtrl)
    : _guest(guest) {
    stateDict[Slot(GuestStateEnum::Idle)] = std::make_unique<GuestStateIdle>(guest);
    // Walk and SnowWalk are two objects of one class that share the same move controller and
    // differ in the last flag.
    stateDict[Slot(GuestStateEnum::Walk)] = std::make_unique<GuestStateWalk>(guest, moveCtrl, false);
    stateDict[Slot(GuestStateEnum::StandAndWait)] = std::make_unique<GuestStateStandAndWait>(guest);
    stateDict[Slot(GuestStateEnum::SkiLow)] = std::make_unique<GuestStateSkiLow>(guest);
    stateDict[Slot(GuestStateEnum::CableCarSit)] = std::make_unique<GuestStateCableCarSit>(guest);
    stateDict[Slot(GuestStateEnum::StandAndWaitForClick)] = std::make_unique<GuestStateStandAndWaitForClick>(guest);
    stateDict[Slot(GuestStateEnum::SnowWalk)] = std::make_unique<GuestStateWalk>(guest, moveCtrl, true);
    stateDict[Slot(GuestStateEnum::Fall)] = std::make_unique<GuestStateFall>(guest);
    // Idle is made current without EnterState, so no stand animation is played here.
    _curGuestStateMachine = stateDict[Slot(GuestStateEnum::Idle)].get();
}

bool GuestStateMachineCtrl::SwitchState(GuestStateEnum state, const void* obj, bool isMust) {
    const size_t slot = Slot(state);
    // Covers both a value beyond the table and a slot left without a state; the current state then
    // stays as it was.
    GuestStateMachineBase* next = slot < stateDict.size() ? stateDict[slot].get() : nullptr;
    if (!next) {
        eng::Log::Error("guest state not available: " + std::to_string(static_cast<int>(state)));
        return false;
    }
    // False here means that no state was entered, not that something failed. With isMust the same
    // state is left and entered afresh.
    if (state == _curState && !isMust) {
        _curGuestStateMachine->KeepState(obj);
        return false;
    }
    _curGuestStateMachine->ExitState();
    _curGuestStateMachine = next;
    // Recorded before EnterState, so a switch made from inside it starts from the new state.
    _curState = state;
    next->EnterState(obj);
    return true;
}

// Leaves the current state, which lets it clean up, but does not enter Idle, so the guest's
// animation is not changed to a stand.
void GuestStateMachineCtrl::Halt() {
    _curGuestStateMachine->ExitState();
    _curGuestStateMachine = stateDict[Slot(GuestStateEnum::Idle)].get();
    _curState = GuestStateEnum::Idle;
}

}  // namespace game

#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "game/guests/bubbles/GuestBubbleTipsForUnlock.h"
#include "game/guests/leisure/GuestLeisureCtrlBase.h"
#include "game/state/records/GameGuestGiveTipsUnlockData.h"

namespace game {

// The tips guest: walks to the tips point by the ticket office, stands there with a hint bubble until the player
// taps it, opens the wish window and leaves.
class GuestGiveTipsForUnlockBehaviourCtrl : public GuestLeisureCtrlBase {
public:
    using GuestLeisureCtrlBase::GuestLeisureCtrlBase;
    std::optional<GameGuestGiveTipsUnlockData> tipsUnlockData;

    void EnterBehaviour() override;
    void ExitBehaviour() override;
    void OnTap();

private:
    eng::Ref<GuestBubbleTipsForUnlock> bubble;
    void MoveComplete();
    void StartWaitForClick();
    // The guest leaves without showing its wish: the wishes go on after a new count-down.
    void LeaveWithoutTips();
    void RemoveBubble();

protected:
    void ResetForLife() override;
};

}  // namespace game

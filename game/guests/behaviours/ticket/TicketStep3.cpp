#include "game/guests/behaviours/ticket/TicketStep3.h"

#include <utility>

#include "game/guests/Guest.h"
#include "game/guests/behaviours/ticket/GuestTicketOfficeBehaviourCtrl.h"

namespace game {

void TicketStep3::Enter() {
    // The office's completion is taken, not copied: each purchase hands a new one.
    GetGuest()->StandWaitAndShowProgressBar(_behaviourCtrl->buyTicketDuration,
                                            std::move(_behaviourCtrl->buyTicketComplete), "stand2");
}

void TicketStep3::Exit() {
    Guest* guest = GetGuest();
    if (guest->guestData.isFlag) guest->SetWalkAnimState(WalkAnimState::WalkIndoor);
}

}  // namespace game

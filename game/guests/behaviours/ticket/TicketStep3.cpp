#include "game/guests/behaviours/ticket/TicketStep3.h"

#include "game/guests/Guest.h"
#include "game/guests/behaviours/ticket/GuestTicketOfficeBehaviourCtrl.h"

namespace game {

void TicketStep3::Enter() {
    GetGuest()->StandWaitAndShowProgressBar(_behaviourCtrl->buyTicketDuration, _behaviourCtrl->buyTicketComplete,
                                            "stand2");
}

void TicketStep3::Exit() {
    Guest* guest = GetGuest();
    if (guest->guestData.isFlag) guest->SetWalkAnimState(WalkAnimState::WalkIndoor);
}

}  // namespace game

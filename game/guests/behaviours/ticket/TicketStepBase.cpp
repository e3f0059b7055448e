/*
 * Looks the guest up through the controller at each call, keeping no copy.
 */
#include "game/guests/behaviours/ticket/TicketStepBase.h"

#include "game/guests/behaviours/ticket/GuestTicketOfficeBehaviourCtrl.h"

namespace game {

Guest* TicketStepBase::GetGuest() const { return _behaviourCtrl->guest(); }

}  // namespace game

/*
 * Adds or removes both guest listeners as a pair; callers build the delegates from the same object
 * and method each time, so removal can match them.
 */
#include "game/guests/bubbles/OverHeadListeners.h"

#include "game/guests/Guest.h"

namespace game {

void SetOverHeadListeners(Guest& guest, bool on, const eng::Delegate<bool>& bar, const eng::Delegate<Guest*>& gone) {
    if (on) {
        guest.showProgressBarEvent.AddListener(bar);
        guest.guestRemoveEvent.AddListener(gone);
    } else {
        guest.showProgressBarEvent.RemoveListener(bar);
        guest.guestRemoveEvent.RemoveListener(gone);
    }
}

}  // namespace game

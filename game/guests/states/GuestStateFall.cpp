/*
 * Re-initialises the shown skeleton on leaving, if the guest has one.
 */
#include "game/guests/states/GuestStateFall.h"

#include "game/guests/Guest.h"

namespace game {

void GuestStateFall::ExitState() {
    if (eng::SkeletonAnimation* ske = _guest->GetActiveSke()) ske->Initialize(true);
}

}  // namespace game

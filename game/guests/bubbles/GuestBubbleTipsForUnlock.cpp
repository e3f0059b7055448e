/*
 * Gives the bubble back to its object pool, unless it is already destroyed.
 */
#include "game/guests/bubbles/GuestBubbleTipsForUnlock.h"

#include "engine/core/GameObject.h"
#include "game/core/assets/ObjPoolMgr.h"

namespace game {

void GuestBubbleTipsForUnlock::Remove() {
    if (!isDestroyed()) ObjPoolMgr::Release(&gameObject());
}

}  // namespace game

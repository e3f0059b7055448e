/*
 * Reads the capacity from the live MainZoneMgr, or gives 1 without one.
 */
#include "game/park/zones/MainZoneSources.h"

#include "game/park/zones/MainZoneMgr.h"

namespace game {

int MainZoneSources::GetParkMaxGuestNum() const {
    return MainZoneMgr::instance ? MainZoneMgr::instance->GetParkMaxGuestNum() : 1;
}

}  // namespace game

/*
 * Hands a guest card's burst to the park's guest spawner, or logs an error and brings no guests
 * when there is none.
 */
#include "game/startup/GameGuestBurst.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/GuestGenMgr.h"

namespace game {

void GameGuestBurst::GenerateGuestsByFunctionCard(int count) {
    if (!GuestGenMgr::instance) {
        LogUtil::LogErr("no guest spawner in the scene for a burst of " + std::to_string(count));
        return;
    }
    GuestGenMgr::instance->GenerateGuestsByFunctionCard(count);
}

}  // namespace game

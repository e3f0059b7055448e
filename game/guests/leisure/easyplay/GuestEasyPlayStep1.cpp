/*
 * Walks the guest to the queue point and asks the zone for a place in line; a refusal or a missing
 * zone completes the visit. Once in line, the zone's moves arrive through LineUpMoveToPos, which
 * does not use the completion callback.
 */
#include "game/guests/leisure/easyplay/GuestEasyPlayStep1.h"

#include "game/guests/leisure/easyplay/GuestEasyPlayBehaviourCtrl.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"

namespace game {

void GuestEasyPlayStep1::Enter() {
    PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance;
    if (!zone) {
        _behaviourCtrl->Complete();
        return;
    }
    _behaviourCtrl->WalkToPos(zone, zone->GetEasyPlayZoneEnterQueuePoint(), [this] { ContinueToLineUpOrLeave(); });
}

void GuestEasyPlayStep1::ContinueToLineUpOrLeave() {
    PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance;
    if (!zone || !zone->TryEnterEasyPlayZoneQueue(_behaviourCtrl)) _behaviourCtrl->Complete();
}

void GuestEasyPlayStep1::LineUpMoveToPos(const PathData& path, std::function<void()>) {
    _behaviourCtrl->WalkLineUp(PlaySnowZoneMgr::instance, path);
}

}  // namespace game

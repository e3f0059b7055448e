#include "game/guests/behaviours/lease/LeaseStep1.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/lease/GuestLeaseBehaviourCtrl.h"
#include "game/park/zones/lease/LeaseZoneMgr.h"

namespace game {

void LeaseStep1::Enter() {
    LeaseZoneMgr* zone = LeaseZoneMgr::instance;
    if (zone && zone->TryStartWaitingForLine(_behaviourCtrl)) return;
    LogUtil::Log(LeaseZoneMgr::kNoLineLog);
    _behaviourCtrl->LeaseCompleteBecauseNoQueue();
}

void LeaseStep1::LineUpMoveToPos(const PathData& path, std::function<void()>) {
    if (path.pointList.empty()) return;
    Guest* guest = _behaviourCtrl->guest();
    const int life = guest->life();
    guest->Move(path.pointList.front(), [guest, life, path] {
        if (guest->life() == life) guest->Move(path);
    });
}

}  // namespace game

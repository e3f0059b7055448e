#include "game/guests/behaviours/lease/LeaseStep1.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/lease/GuestLeaseBehaviourCtrl.h"
#include "game/park/zones/lease/LeaseZoneMgr.h"

namespace game {

LeaseStep1::LeaseStep1(GuestLeaseBehaviourCtrl* ctrl) : LeaseStepBase(ctrl) { _walk.KeepRoom(); }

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
    // A newer move replaces the kept path, and its walk to the first point stops the one of this move.
    _walk = path;
    guest->Move(path.pointList.front(), [this, guest, life] {
        if (guest->life() == life) guest->Move(_walk);
    });
}

}  // namespace game

/*
 * Walks the guest to the tube line and asks the zone for a place; a missing zone, a missing path
 * finder or a refusal completes the behaviour at once. An admitted guest stays in this step while
 * the queue moves it.
 */
#include "game/guests/ski/GuestSkiRingStep1.h"

#include "game/guests/Guest.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/ski/GuestSkiRingBehaviourCtrl.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"

namespace game {

void GuestSkiRingStep1::Enter() {
    GuestSkiRingBehaviourCtrl* ctrl = _behaviourCtrl;
    PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance;
    if (!zone || !zone->pathFindingMgr) {
        ctrl->Complete();
        return;
    }
    Guest* guest = ctrl->GetGuest();
    PathData path = zone->pathFindingMgr->FindPath(guest->GetPosition(), zone->GetPlayZoneSnowRingLineEnter());
    const int life = guest->life();
    guest->Move(path, [ctrl, guest, life] {
        if (guest->life() != life) return;
        PlaySnowZoneMgr* z = PlaySnowZoneMgr::instance;
        // The zone is read again on arrival, since the walk takes time.
        if (!z || !z->TryEnterSkiRingQueue(ctrl)) ctrl->Complete();
    });
}

void GuestSkiRingStep1::LineUpMoveToPos(const PathData& path, std::function<void()>) {
    Guest* guest = _behaviourCtrl->GetGuest();
    PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance;
    if (path.pointList.empty() || !zone || !zone->pathFindingMgr) {
        guest->Move(path);
        return;
    }
    // The way to the queue path is searched: from A with queue points B, C, it finds A to B and
    // then adds B, C.
    PathData walk = zone->pathFindingMgr->FindPath(guest->GetPosition(), path.pointList.front());
    walk.Add(path);
    guest->Move(walk);
}

}  // namespace game

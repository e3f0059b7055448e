/*
 * Chooses a belt, walks the guest to its entry and tries to join the queue on arrival. A missing
 * belt, entry or path finder, or a queue that refuses the guest, leads to GiveUpSlope. Moves
 * within the line come through LineUpMoveToPos.
 */
#include "game/guests/ski/SkiLowStep1.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/ski/GuestSkiLowBehaviourCtrl.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"

namespace game {

namespace {

// Log lines of ordinary play, made once, so writing them costs no memory.
const std::string kNoRoomLine = "低级滑雪区没有滑雪的位置。";

}  // namespace

void SkiLowStep1::Enter() {
    GuestSkiLowBehaviourCtrl* ctrl = _behaviourCtrl;
    SkiLowZoneMgr* zone = SkiLowZoneMgr::instance;
    SkiLowZoneBelt* belt = zone ? zone->GetLessGuestBelt() : nullptr;
    // Stored even when null, so the controller does not keep a belt from an earlier entry.
    ctrl->belt = belt;
    PathFindingNode* entry = belt ? belt->GetEnterPoint() : nullptr;
    // A non-null entry implies a non-null zone, so zone needs no check of its own here.
    if (!entry || !zone->pathFindingMgr) {
        ctrl->GiveUpSlope();
        return;
    }
    Guest* guest = ctrl->GetGuest();
    PathData path = zone->pathFindingMgr->FindPath(guest->GetPosition(), *entry);
    const int life = guest->life();
    guest->Move(path, [this, guest, life, belt] {
        if (guest->life() == life) ArriveAtQueue(belt);
    });
}

void SkiLowStep1::ArriveAtQueue(SkiLowZoneBelt* belt) {
    // Room is tested on arrival, not before the walk, since the queue can change while the guest
    // is on the way.
    if (belt->TryEnterSkiLowZoneQueue(_behaviourCtrl)) return;
    LogUtil::Log(kNoRoomLine);
    _behaviourCtrl->GiveUpSlope();
}

void SkiLowStep1::LineUpMoveToPos(const PathData& path, std::function<void()>) {
    Guest* guest = _behaviourCtrl->GetGuest();
    SkiLowZoneMgr* zone = SkiLowZoneMgr::instance;
    if (path.pointList.empty() || !zone || !zone->pathFindingMgr) {
        guest->Move(path);
        return;
    }
    // The given path may begin away from the guest, so a found path to its first point is put in
    // front of it.
    PathData walk = zone->pathFindingMgr->FindPath(guest->GetPosition(), path.pointList.front());
    walk.Add(path);
    guest->Move(walk);
}

void SkiLowStep1::Exit() {
    _behaviourCtrl->GetGuest()->SwitchState(GuestStateEnum::Idle);
}

}  // namespace game

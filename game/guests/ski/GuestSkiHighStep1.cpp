/*
 * Walks the guest to the queue point and asks the zone for a place on arrival. An admitted guest
 * stays in this step and is moved by LineUpMoveToPos; a refused one has its itinerary changed,
 * walks between the zone's two link nodes and goes on to the next entry. The walks that have a
 * callback save the guest's life first, so one that ends in a later life changes nothing.
 */
#include "game/guests/ski/GuestSkiHighStep1.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestBehaviourMgr.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/ski/GuestSkiHighBehaviourCtrl.h"
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"

namespace game {

namespace {

// Log lines of ordinary play, made once, so writing them costs no memory.
const std::string kToSkiLowLine = "没位置，切换成低级滑雪";

}  // namespace

GuestSkiHighStep1::GuestSkiHighStep1(GuestSkiHighBehaviourCtrl* ctrl) : SkiHighStepBase(ctrl) { _walk.KeepRoom(); }

void GuestSkiHighStep1::Enter() {
    Guest* guest = GetGuest();
    SkiHighZoneMgr* zone = SkiHighZoneMgr::instance;
    if (!zone) {
        _behaviourCtrl->Next();
        return;
    }
    const int life = guest->life();
    guest->Move(zone->GetQueueEnterPoint(), [this, guest, life] {
        if (guest->life() == life) ArriveAtQueue();
    });
}

void GuestSkiHighStep1::ArriveAtQueue() {
    SkiHighZoneMgr* zone = SkiHighZoneMgr::instance;
    if (zone && zone->TryEnterSkiLowZoneQueue(_behaviourCtrl)) {
        GetGuest()->guestMomentEvent.Invoke(GuestEmojiMoment::SkiHighLineStart);
        return;
    }
    SwitchToSkiLow();
}

void GuestSkiHighStep1::SwitchToSkiLow() {
    LogUtil::Log(kToSkiLowLine);
    Guest* guest = GetGuest();
    // Changed before either call to Next below, so the next entry is chosen from the corrected
    // itinerary.
    GuestBehaviourMgr::FixSkiHighBehaviourToSkiLowCauseQueueIsFull(guest->guestData);
    SkiHighZoneMgr* zone = SkiHighZoneMgr::instance;
    PathFindingNode* from = zone ? zone->ToSkiLowStartNode.Get() : nullptr;
    PathFindingNode* to = zone ? zone->ToSkiLowEndNode.Get() : nullptr;
    GuestSkiHighBehaviourCtrl* ctrl = _behaviourCtrl;
    // A missing zone leaves from null, so the last test never reads through a null zone. The guest
    // then skips the connecting walk.
    if (!from || !to || !zone->pathFindingMgr) {
        ctrl->Next();
        return;
    }
    const int life = guest->life();
    guest->Move(zone->pathFindingMgr->FindPath(*from, *to), [ctrl, guest, life] {
        if (guest->life() == life) ctrl->Next();
    });
}

void GuestSkiHighStep1::LineUpMoveToPos(const PathData& path, std::function<void()>) {
    Guest* guest = GetGuest();
    _walk = path;
    // The walk has to begin where the guest stands: at A with a queue path B, C it becomes A, B,
    // C.
    _walk.AddPointToFirst(guest->GetPosition());
    guest->Move(_walk);
}

}  // namespace game

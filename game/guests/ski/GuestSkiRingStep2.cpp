/*
 * Claims a free tube, walks the guest to it, seats the guest and, after a wait, hands the
 * controller to the tube for the ride. The tube stays in _skiRing from Enter until the arrival
 * callback uses it. Both delayed callbacks compare guest->life() with the value captured earlier,
 * so they do nothing if the guest's life has changed meanwhile.
 */
#include "game/guests/ski/GuestSkiRingStep2.h"

#include "game/core/time/TimeMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/ski/GuestSkiRingBehaviourCtrl.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"
#include "game/park/zones/playsnow/SkiRing.h"

namespace game {

void GuestSkiRingStep2::Enter() {
    GuestSkiRingBehaviourCtrl* ctrl = _behaviourCtrl;
    PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance;
    _skiRing = zone ? zone->TryRandomGetOneEmptySkiRing() : nullptr;
    if (!_skiRing) {
        ctrl->CountOut();
        ctrl->SwitchStep(3);
        return;
    }
    _skiRing->UseSkiRing();
    ctrl->ReserveTube(_skiRing);
    Guest* guest = ctrl->GetGuest();
    const eng::Vector3 tube = _skiRing->GetSkiRingPosition();
    PathData path;
    // Without a path finder the path holds just the tube's position added below, a single leg.
    if (zone->pathFindingMgr) path = zone->pathFindingMgr->FindPath(guest->GetPosition(), tube);
    path.AddPointToEnd(tube);
    const int life = guest->life();
    guest->Move(path, [this, guest, life] {
        if (guest->life() == life) ReadyActionBeforeSki();
    });
}

void GuestSkiRingStep2::ReadyActionBeforeSki() {
    GuestSkiRingBehaviourCtrl* ctrl = _behaviourCtrl;
    Guest* guest = ctrl->GetGuest();
    guest->PlayAnim("wheel", true);
    guest->SetParent(&_skiRing->transform());
    if (!TimeMgr::instance) return;
    // The timer watches the tube through a Ref, because the tube may be gone by the time the wait
    // is over.
    eng::Ref<SkiRing> tube(_skiRing);
    const int life = guest->life();
    ctrl->SetPendingRide(TimeMgr::instance->DelayDo(GetWaitTime(), [ctrl, guest, life, tube] {
        ctrl->SetPendingRide({});
        if (guest->life() != life || !tube.Get()) return;
        tube->Ski(ctrl);
    }));
}

void GuestSkiRingStep2::ResetForLife() {
    _skiRing = nullptr;
}

}  // namespace game

/*
 * Drives the kiddie-area visit through three steps: queueing, riding and leaving. Step 1 joins the
 * line, the zone's admission call EnterEasyPlayZoneInside walks the guest in and starts step 2,
 * and step 3 ends in LeaveArea. The _inside flag ties the visit to the zone's head count.
 */
#include "game/guests/leisure/easyplay/GuestEasyPlayBehaviourCtrl.h"

#include "game/guests/Guest.h"
#include "game/guests/leisure/easyplay/GuestEasyPlayStep1.h"
#include "game/guests/leisure/easyplay/GuestEasyPlayStep2.h"
#include "game/guests/leisure/easyplay/GuestEasyPlayStep3.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"

namespace game {

GuestEasyPlayBehaviourCtrl::GuestEasyPlayBehaviourCtrl(Guest* guest) : GuestLeisureCtrlBase(guest) {
    guestBehaviorType = GuestBehaviorEnum::EasyPlay;
    // The order of adding must match the numbers given to SwitchStep; the cast in OnGuestRemoved
    // relies on number 2 being the ride.
    stepMgr.AddStep(std::make_unique<GuestEasyPlayStep1>(this));
    stepMgr.AddStep(std::make_unique<GuestEasyPlayStep2>(this));
    stepMgr.AddStep(std::make_unique<GuestEasyPlayStep3>(this));
}

void GuestEasyPlayBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    WatchForRemoval();
    stepMgr.curStep = nullptr;
    SwitchStep(1);
}

void GuestEasyPlayBehaviourCtrl::LineUpMoveToPos(const PathData& path, std::function<void()> complete) {
    if (stepMgr.curStep) stepMgr.curStep->LineUpMoveToPos(path, std::move(complete));
}

void GuestEasyPlayBehaviourCtrl::EnterEasyPlayZoneInside(eng::Vector3 enterNode) {
    if (!Alive()) return;
    // Counted before the walk in, so a guest still on its way already takes up room.
    CountIn();
    _guest->Move(enterNode, Guarded([this] { SwitchStep(2); }));
}

void GuestEasyPlayBehaviourCtrl::CountIn() {
    if (_inside) return;
    _inside = true;
    if (PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance) zone->AddCurEasyPlayZoneGuestNum();
}

void GuestEasyPlayBehaviourCtrl::CountOut() {
    if (!_inside) return;
    _inside = false;
    if (PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance) zone->RemoveCurEasyPlayZoneGuestNum();
}

void GuestEasyPlayBehaviourCtrl::OnGuestRemoved() {
    // Only the ride step holds a device place to give back; the head count follows whichever step
    // was running.
    if (stepMgr.curStepNum == 2 && stepMgr.curStep) static_cast<GuestEasyPlayStep2*>(stepMgr.curStep)->LetGo();
    CountOut();
}

void GuestEasyPlayBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    stepMgr.ResetForLife();
    _inside = false;
}

}  // namespace game

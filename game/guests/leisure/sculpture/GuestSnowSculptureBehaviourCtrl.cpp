/*
 * Drives the snow sculpture visit through its line, viewing and leaving steps. While the guest
 * queues, the zone calls TryDoBuyingTicket and then BuyTicketComplete, which walks it in and
 * starts step 2. The _inside flag pairs each addition to the control room's head count with one
 * removal, on leaving or on being removed from the park.
 */
#include "game/guests/leisure/sculpture/GuestSnowSculptureBehaviourCtrl.h"

#include "game/guests/Guest.h"
#include "game/guests/leisure/sculpture/GuestSnowSculptureStep1.h"
#include "game/guests/leisure/sculpture/GuestSnowSculptureStep2.h"
#include "game/guests/leisure/sculpture/GuestSnowSculptureStep3.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"

namespace game {

namespace {

// Null when either the zone or its control room is absent, so callers must check.
SnowSculptureControlRoom* ControlRoom() {
    SnowSculptureZoneMgr* zone = SnowSculptureZoneMgr::instance;
    return zone ? zone->controlRoomBuilding.Get() : nullptr;
}

}  // namespace

GuestSnowSculptureBehaviourCtrl::GuestSnowSculptureBehaviourCtrl(Guest* guest) : GuestLeisureCtrlBase(guest) {
    guestBehaviorType = GuestBehaviorEnum::SnowSculpture;
    // Step 2 must be added second: OnGuestRemoved casts the current step by that number.
    stepMgr.AddStep(std::make_unique<GuestSnowSculptureStep1>(this));
    stepMgr.AddStep(std::make_unique<GuestSnowSculptureStep2>(this));
    stepMgr.AddStep(std::make_unique<GuestSnowSculptureStep3>(this));
}

void GuestSnowSculptureBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    WatchForRemoval();
    stepMgr.curStep = nullptr;
    SwitchStep(1);
}

void GuestSnowSculptureBehaviourCtrl::LineUpMoveToPos(const PathData& path, std::function<void()> complete) {
    if (stepMgr.curStep) stepMgr.curStep->LineUpMoveToPos(path, std::move(complete));
}

bool GuestSnowSculptureBehaviourCtrl::TryDoBuyingTicket(eng::Vector3, float duration, std::function<void()> complete) {
    // False means no purchase was started and complete will not be called, as when the guest is
    // still walking up the line.
    if (!Alive() || !_guest->isIdling()) return false;
    _guest->StandWaitAndShowProgressBar(duration, Guarded(std::move(complete)), "stand1");
    return true;
}

void GuestSnowSculptureBehaviourCtrl::BuyTicketComplete(PathFindingNode* enterNode) {
    if (!Alive()) return;
    SnowSculptureZoneMgr* zone = SnowSculptureZoneMgr::instance;
    if (zone) zone->EnterSnowSculptureZoneInner(this);
    // Without an entry node the guest is sent to its own position, so the same callback still
    // leads to step 2.
    const eng::Vector3 at = enterNode ? enterNode->transform().position() : _guest->GetPosition();
    _guest->Move(at, Guarded([this] {
        // Counted at the end of the walk. A guest removed before this has _inside false, and
        // CountOut then does nothing.
        CountIn();
        SwitchStep(2);
    }));
}

void GuestSnowSculptureBehaviourCtrl::CountIn() {
    if (_inside) return;
    // The flag is set even when there is no control room, so the visit's state does not depend on
    // one.
    _inside = true;
    if (SnowSculptureControlRoom* room = ControlRoom()) room->AddOneSnowSculpturePeople();
}

void GuestSnowSculptureBehaviourCtrl::CountOut() {
    if (!_inside) return;
    _inside = false;
    if (SnowSculptureControlRoom* room = ControlRoom()) room->RemoveOneSnowSculpturePeople();
}

void GuestSnowSculptureBehaviourCtrl::OnGuestRemoved() {
    // Step 2 lets go of what it holds before the guest leaves the head count.
    if (stepMgr.curStepNum == 2 && stepMgr.curStep) static_cast<GuestSnowSculptureStep2*>(stepMgr.curStep)->LetGo();
    CountOut();
}

void GuestSnowSculptureBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    stepMgr.ResetForLife();
    _inside = false;
}

}  // namespace game

/*
 * Moves a guest from the tube line (step 1) into the tube area (step 2) and out after the slide
 * (step 3). Besides the step it keeps what a removed guest would leave behind: its place in the
 * zone's head count, a delayed ride start and a reserved tube. OnGuestRemoved undoes all three,
 * while ResetForLife only forgets them.
 */
#include "game/guests/ski/GuestSkiRingBehaviourCtrl.h"

#include "game/core/time/TimeMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/ski/GuestSkiRingStep1.h"
#include "game/guests/ski/GuestSkiRingStep2.h"
#include "game/guests/ski/GuestSkiRingStep3.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"

namespace game {

GuestSkiRingBehaviourCtrl::GuestSkiRingBehaviourCtrl(Guest* guest) : GuestBehaviourCtrlBase(guest) {
    guestBehaviorType = GuestBehaviorEnum::SnowRing;
    _stepMgr.AddStep(std::make_unique<GuestSkiRingStep1>(this));
    _stepMgr.AddStep(std::make_unique<GuestSkiRingStep2>(this));
    _stepMgr.AddStep(std::make_unique<GuestSkiRingStep3>(this));
}

void GuestSkiRingBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    // One listener per life, however often the guest comes back to the tubes.
    if (!_listening) {
        _listening = true;
        _guest->guestRemoveEvent.AddListener(
            GuestEvent::Listener::Method(std::static_pointer_cast<GuestSkiRingBehaviourCtrl>(shared_from_this()),
                                         &GuestSkiRingBehaviourCtrl::OnGuestRemoved));
    }
    _stepMgr.curStep = nullptr;
    SwitchStep(1);
}

void GuestSkiRingBehaviourCtrl::LineUpMoveToPos(const PathData& path, std::function<void()> complete) {
    if (_stepMgr.curStep) _stepMgr.curStep->LineUpMoveToPos(path, std::move(complete));
}

void GuestSkiRingBehaviourCtrl::EnterEasyPlayZoneInside(eng::Vector3 enterNode) {
    // Counted before the walk, so a guest still on its way in is already part of the head count.
    CountIn();
    PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance;
    PathData path;
    // Without a path finder the path stays empty, but Move is still called because step 2 starts
    // from its callback.
    if (zone && zone->pathFindingMgr) path = zone->pathFindingMgr->FindPath(_guest->GetPosition(), enterNode);
    Guest* guest = _guest;
    const int life = guest->life();
    guest->Move(path, [this, guest, life] {
        if (guest->life() == life) SwitchStep(2);
    });
}

void GuestSkiRingBehaviourCtrl::EndSki() {
    _guest->SetParentToOrigin();
    CountOut();
    SwitchStep(3);
}

void GuestSkiRingBehaviourCtrl::CountIn() {
    // The flag lets a guest count once: two calls of CountIn add one, and two of CountOut then
    // take one away.
    if (_inArea) return;
    _inArea = true;
    if (PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance) zone->AddCurSkiRingGuestNum();
}

void GuestSkiRingBehaviourCtrl::CountOut() {
    if (!_inArea) return;
    _inArea = false;
    if (PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance) zone->RemoveCurSkiRingGuestNum();
}

void GuestSkiRingBehaviourCtrl::OnGuestRemoved(Guest*) {
    _listening = false;
    // Stopped first, so the delayed ride cannot start for a guest that is gone.
    if (_pendingRide && TimeMgr::instance) TimeMgr::instance->StopDelayCor(_pendingRide);
    _pendingRide = {};
    if (SkiRing* tube = _reservedTube.Get()) {
        // The guest is detached before the tube is released, so the tube does not go back with a
        // guest on it.
        _guest->SetParentToOrigin();
        tube->ReleaseSkiRing();
    }
    _reservedTube = {};
    CountOut();
}

void GuestSkiRingBehaviourCtrl::ResetForLife() {
    _stepMgr.ResetForLife();
    // Clears the flag without lowering the zone's count, so CountOut must have run before this.
    _inArea = false;
    _listening = false;
    _pendingRide = {};
    _reservedTube = {};
}

}  // namespace game

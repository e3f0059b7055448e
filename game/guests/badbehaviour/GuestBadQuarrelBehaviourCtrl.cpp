/*
 * Takes a spot, walks the guest there, lets it shout under a marker and goes on when the marker
 * completes. The spot is held from EnterBehaviour to Complete, across the walk and the shouting,
 * and Complete gives it back through UnlockNode. The steps are chained by Later callbacks, which
 * do nothing once the guest's life has changed.
 */
#include "game/guests/badbehaviour/GuestBadQuarrelBehaviourCtrl.h"

#include "game/guests/Guest.h"
#include "game/guests/badbehaviour/BadBehaviorNodeMgr.h"
#include "game/guests/badbehaviour/BadBehaviourMarkers.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/park/zones/food/FoodZoneMgr.h"

namespace game {

void GuestBadQuarrelBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    badBehaviourObj = nullptr;
    BadBehaviorNodeMgr* spots = BadBehaviorNodeMgr::instance;
    curBadBehaviorNode = spots ? spots->GetRandomBadBehaviorNode() : nullptr;
    // The base version is called by name because this class's own Complete would unlock a null
    // spot and wait two seconds first.
    if (!curBadBehaviorNode) {
        // Every spot is held: no quarrel this time, the guest goes on.
        GuestLeisureCtrlBase::Complete();
        return;
    }
    WalkToNode(FoodZoneMgr::instance, curBadBehaviorNode, Later(&GuestBadQuarrelBehaviourCtrl::OnArrive));
}

void GuestBadQuarrelBehaviourCtrl::OnArrive() {
    _guest->FaceByDirection(Direction::Down);
    _guest->PlayAnim(_guest->GetIsOnSnow() ? "shout1" : "shout2", true);
    std::weak_ptr<GuestBehaviourCtrlBase> weak = shared_from_this();
    BadBehaviourMarkers::Make(
        &_guest->transform(), BadBehaviourMarkers::kGuestBarHeight, GuestBehaviorEnum::Quarrel, _guest,
        Later(&GuestBadQuarrelBehaviourCtrl::Complete),
        [weak, life = life()] {
            auto self = weak.lock();
            return self && self->AliveIn(life) && self->isActive;
        },
        [this](BadBehaviourObj* marker) { badBehaviourObj = marker; });
}

void GuestBadQuarrelBehaviourCtrl::Complete() {
    // Unlocked before the delay, so the spot is free for others while this guest lingers for two
    // seconds.
    if (BadBehaviorNodeMgr::instance) BadBehaviorNodeMgr::instance->UnlockNode(curBadBehaviorNode);
    curBadBehaviorNode = nullptr;
    BadBehaviourObj* marker = badBehaviourObj.Get();
    if (marker && marker->HasClicked()) {
        // The bubble is given the same 2 s as the delay and removes itself, so no reference to it
        // is kept.
        ShowHappyBubble(kAfterDelay, nullptr);
        _guest->PlayAnim("stand1", true);
    }
    badBehaviourObj = nullptr;
    AfterDelay([this] { StartNext(); });
}

eng::Vector3 GuestBadQuarrelBehaviourCtrl::GetObjPos() const { return _guest->GetPosition(); }

void GuestBadQuarrelBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    curBadBehaviorNode = nullptr;
    badBehaviourObj = {};
}

}  // namespace game

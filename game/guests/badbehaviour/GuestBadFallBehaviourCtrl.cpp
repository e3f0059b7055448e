/*
 * Lays the guest down, asks for a marker and waits for it to complete. Complete then stands the
 * guest up, and two seconds later the delayed action moves the guest on, tells the tutorial and
 * takes the bubble away. The marker and the bubble arrive through callbacks, so both references
 * can be empty when they are read.
 */
#include "game/guests/badbehaviour/GuestBadFallBehaviourCtrl.h"

#include "game/core/events/EventMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/badbehaviour/BadBehaviourMarkers.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/guests/bubbles/GuestBubbleForBadBehaviour.h"

namespace game {

void GuestBadFallBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    badBehaviourObj = nullptr;
    // The guest lies down first: a marker from the pool arrives at once.
    _guest->SwitchState(GuestStateEnum::Fall);
    std::weak_ptr<GuestBehaviourCtrlBase> weak = shared_from_this();
    // Holds the controller weakly and turns false once the guest's life or this behaviour is over,
    // so a waiting request does not keep the controller alive.
    auto wanted = [weak, life = life()] {
        auto self = weak.lock();
        return self && self->AliveIn(life) && self->isActive;
    };
    BadBehaviourMarkers::Make(&_guest->transform(), BadBehaviourMarkers::kGuestBarHeight, GuestBehaviorEnum::Fall,
                              _guest, Later(&GuestBadFallBehaviourCtrl::Complete), wanted,
                              [this](BadBehaviourObj* marker) {
                                  badBehaviourObj = marker;
                                  EventMgr::Instance().startGuestFallBadBehaviour.Invoke(GuestBehaviorEnum::Fall,
                                                                                         _guest);
                              });
}

void GuestBadFallBehaviourCtrl::Complete() {
    _guest->SwitchState(GuestStateEnum::Idle);
    // Read now, not in the delayed action: the reference lets go when the marker's use is over,
    // and the click would be lost with it.
    BadBehaviourObj* marker = badBehaviourObj.Get();
    if (marker && marker->HasClicked()) ShowHappyBubble(0, &guestBubbleForBadBehaviour);
    AfterDelay([this] {
        // When this switches behaviour, isActive is cleared, so a bubble that arrives later is
        // destroyed by ShowHappyBubble's callback.
        StartNext();
        completeEventForTutorial.Invoke();
        _guest->ResumeSortOrderLayer();
        if (GuestBubbleForBadBehaviour* bubble = guestBubbleForBadBehaviour.Get()) bubble->Remove();
        guestBubbleForBadBehaviour = nullptr;
    });
}

void GuestBadFallBehaviourCtrl::PauseForTutorial() {
    if (BadBehaviourObj* marker = badBehaviourObj.Get()) marker->PauseForTutorial();
}

void GuestBadFallBehaviourCtrl::SetSortingLayerForTutorial(const std::string& sortingLayerName) {
    _guest->SetSortingOrderLayer(sortingLayerName);
}

BadBehaviourObj* GuestBadFallBehaviourCtrl::GetBadBehaviourObj() const { return badBehaviourObj.Get(); }

eng::Vector3 GuestBadFallBehaviourCtrl::GetObjPos() const { return _guest->GetPosition(); }

void GuestBadFallBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    // The controller is used again in later lives, where old listeners would otherwise still be
    // called.
    completeEventForTutorial.RemoveAllListeners();
    badBehaviourObj = {};
    guestBubbleForBadBehaviour = {};
}

}  // namespace game

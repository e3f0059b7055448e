/*
 * Lays the guest down under a marker and lets the tutorial fetch that marker whether it asks
 * before or after it is made. `EnterBehaviour` requests the marker, and `GetBadBehaviourObj`
 * answers at once or parks its callback until the outcome is known. `Complete` gets the guest up
 * and later raises the event; the guest stays until `CompleteTutorial` removes it.
 */
#include "game/startup/tutorialguests/GuestTutorialBadBehaviourCtrl.h"

#include "game/guests/Guest.h"
#include "game/guests/badbehaviour/BadBehaviourMarkers.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/guests/bubbles/GuestBubbleForBadBehaviour.h"

namespace game {

void GuestTutorialBadBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    _guest->FaceByDirection(Direction::Down);
    _guest->PlayAnim("skiing3", false);
    std::weak_ptr<GuestBehaviourCtrlBase> weak = shared_from_this();
    // The weak pointer keeps this check from prolonging the controller's life; the answer turns
    // false once the controller is gone, no longer alive or no longer active.
    auto wanted = [weak] {
        auto self = weak.lock();
        return self && self->Alive() && self->isActive;
    };
    BadBehaviourMarkers::Make(&_guest->transform(), BadBehaviourMarkers::kGuestBarHeight, GuestBehaviorEnum::Fall,
                              _guest, Guarded([this] { Complete(); }), wanted, [this](BadBehaviourObj* marker) {
                                  // Both fields are set before the parked callback runs, so a call
                                  // to `GetBadBehaviourObj` from inside it already finds the
                                  // marker.
                                  _badBehaviourObj = marker;
                                  markerMade_ = true;
                                  if (ObjCallback cb = std::move(badBehaviourObjLoadCb)) cb(marker);
                                  badBehaviourObjLoadCb = nullptr;
                              });
}

void GuestTutorialBadBehaviourCtrl::GetBadBehaviourObj(ObjCallback cb) {
    if (BadBehaviourObj* marker = _badBehaviourObj.Get()) {
        if (cb) cb(marker);
        return;
    }
    if (noMarker_) {
        if (cb) cb(nullptr);
        return;
    }
    // There is one slot, so a second caller that has to wait replaces the first.
    badBehaviourObjLoadCb = std::move(cb);
}

void GuestTutorialBadBehaviourCtrl::PauseForTutorial() {
    if (BadBehaviourObj* marker = _badBehaviourObj.Get()) marker->PauseForTutorial();
}

void GuestTutorialBadBehaviourCtrl::SetSortingLayerForTutorial(const std::string& sortingLayerName) {
    _guest->SetSortingOrderLayer(sortingLayerName);
}

eng::Vector3 GuestTutorialBadBehaviourCtrl::GetObjPos() const { return _guest->GetPosition(); }

void GuestTutorialBadBehaviourCtrl::Complete() {
    _guest->PlayAnim("skiing_stop1", false);
    RemoveOverHeadAnimObj();
    BadBehaviourObj* marker = _badBehaviourObj.Get();
    // Completing before the marker was delivered counts as having none: a waiting caller gets null
    // now, and `noMarker_` gives later callers the same answer.
    if (!markerMade_) {
        noMarker_ = true;
        if (ObjCallback cb = std::move(badBehaviourObjLoadCb)) cb(nullptr);
        badBehaviourObjLoadCb = nullptr;
    }
    // The happy bubble is for a guest that was helped; a bar that filled without a click shows
    // none.
    if (marker && marker->HasClicked()) ShowHappyBubble(0, &_guestBubbleForBadBehaviour);
    AfterDelay([this] {
        completeEventForTutorial.Invoke();
        _guest->ResumeSortOrderLayer();
        if (GuestBubbleForBadBehaviour* bubble = _guestBubbleForBadBehaviour.Get()) bubble->Remove();
        _guestBubbleForBadBehaviour = nullptr;
    });
}

void GuestTutorialBadBehaviourCtrl::CompleteTutorial() {
    if (Alive()) _guest->RemoveGuestImmediately();
}

void GuestTutorialBadBehaviourCtrl::RemoveOverHeadAnimObj() {
    if (eng::GameObject* obj = overHeadAnimObj.Get()) eng::Object::Destroy(obj);
    overHeadAnimObj = nullptr;
}

}  // namespace game

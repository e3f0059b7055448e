/*
 * Marks the guest as an airplane bubble carrier on entry, shows the bubble on request and clears
 * the mark before the itinerary goes on. `EnterBehaviour` has to come first, since `ShowBubble`
 * does not set the bubble kind itself.
 */
#include "game/startup/tutorialguests/GuestTutorialAirPlaneBehaviourCtrl.h"

#include "game/core/util/LogUtil.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/guests/Guest.h"

namespace game {

void GuestTutorialAirPlaneBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    _guest->guestData.guestBubble = GuestBubbleEnum::AirPlane;
}

void GuestTutorialAirPlaneBehaviourCtrl::ShowBubble(ViewDone cb) {
    IBubbleGuest* carrier = GuestBubbleMgr::bubbleGuestOf ? GuestBubbleMgr::bubbleGuestOf(_guest) : nullptr;
    // Also reached when the lookup hook has not been set; `cb` is then dropped without being
    // called.
    if (!carrier) {
        LogUtil::LogErr("the airplane tutorial's guest carries no bubble");
        return;
    }
    GuestBubbleMgr::Instance().StartGuestBubble(carrier, std::move(cb));
}

void GuestTutorialAirPlaneBehaviourCtrl::Complete() {
    _guest->guestData.guestBubble = GuestBubbleEnum::None;
    StartNext();
}

}  // namespace game

#pragma once
#include <functional>

#include "engine/core/SmallFunction.h"
#include "game/features/events/GuestAirPlaneBubbleMgr.h"
#include "game/features/events/GuestCommonBubbleMgr.h"
#include "game/features/events/GuestPublicityBubbleMgr.h"

namespace game {

class Guest;

// The dispatcher of the bubbles over guests: decides which kind a new guest carries and routes each bubble's show,
// tap and removal to the owner of its kind (common, airplane, publicity).
class GuestBubbleMgr {
public:
    using ViewDone = eng::SmallFunction<void(IBubbleView*)>;

    static GuestBubbleMgr& Instance();
    // The guest seen as a bubble carrier; set by start-up where the guest is known.
    static inline std::function<IBubbleGuest*(Guest*)> bubbleGuestOf;

    void Init();
    GuestBubbleEnum ShouldShowGuestBubbleWhenGenGuest();
    void OnGenGuest(IBubbleGuest* guest);
    void StartGuestBubble(IBubbleGuest* guest, ViewDone cb);
    void OnBubbleShow(IBubbleView* bubble);
    void OnBubbleRemove(IBubbleView* bubble);
    void OnBubbleClick(IBubbleView* guestBubbleView);
    IBubbleView* GetActiveBubbleGuest() const;
    // Null for a kind no owner has.
    GuestBubbleSubMgrBase* GetBubbleMgrByType(GuestBubbleEnum bubbleEnum);

    void ShowAirPlaneBubble() { _guestAirPlaneBubbleMgr.ShowBubble(); }
    void ShowPublicityBubble() { _guestPublicityBubbleMgr.ShowBubble(); }
    int GetCurAirPlaneBubbleNum() const { return _guestAirPlaneBubbleMgr.GetCurBubbleNum(); }
    int GetCurPublicityBubbleNum() const { return _guestPublicityBubbleMgr.GetCurBubbleNum(); }

    GuestCommonBubbleMgr& Common() { return _guestCommonBubbleMgr; }
    GuestAirPlaneBubbleMgr& AirPlane() { return _guestAirPlaneBubbleMgr; }
    GuestPublicityBubbleMgr& Publicity() { return _guestPublicityBubbleMgr; }

private:
    void OnGenGuestEvent(Guest* guest);

    GuestCommonBubbleMgr _guestCommonBubbleMgr;
    GuestAirPlaneBubbleMgr _guestAirPlaneBubbleMgr;
    GuestPublicityBubbleMgr _guestPublicityBubbleMgr;
};

}  // namespace game

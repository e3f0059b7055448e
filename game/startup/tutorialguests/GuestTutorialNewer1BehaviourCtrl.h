#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"

namespace game {

class PathFindingMgr;
class TicketZoneQueue;

// Itinerary step 501: the first tutorial's guest, which walks and is served only when the tutorial asks. Each
// service (ticket, rental, dressing) meets its own end and the tutorial's request to go on in either order;
// whichever comes second runs the tutorial's next step.
class GuestTutorialNewer1BehaviourCtrl : public GuestBehaviourCtrlBase {
public:
    static constexpr float kTicketWalkFactor = 3;
    static constexpr float kWalkFactor = 2;
    static constexpr float kDressSeconds = 1;

    bool _isBuyTicketComplete = false;
    Action _buyTicketCompleteHandler;
    TicketZoneQueue* _ticketZoneQueue = nullptr;
    bool _doesLeaseComplete = false;
    Action _leaseCompleteHandler;
    bool _doesDressComplete = false;
    Action _dressCompleteHandler;

    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;

    void MoveToTicketZone(Action complete);
    void PlayAnimBubbleOverHead(Action complete);
    void InteractWithTicketForTutorial();
    void SetEnterLeaseZoneImmediately(Action buyTicketCompleteHandler);
    void MoveToLeaseZone(Action complete);
    void MockInteractWithLeaseZone();
    void SetEnterDressRooImmediatelyAfterLeasing(Action leaseCompleteHandler);
    void MoveToDressEnterPoint(Action complete);
    void MockDressInDressingRoom();
    void SetEnterSkiLowZoneImmediatelyAfterDressing(Action dressComplete);
    void MoveToSkiLowZoneInFrontOfBelt(Action complete);

private:
    // Walks a path found by `finder` to `target` at the default speed times `speedFactor`; false when no finder.
    bool WalkTo(PathFindingMgr* finder, eng::Vector3 target, float speedFactor, Action complete);
    void TicketDone();
    void LeaseDone();
    void DressDone();
    void ArriveBehindDoor();

    Action _moveComplete;
    Action _afterDoor;
};

}  // namespace game

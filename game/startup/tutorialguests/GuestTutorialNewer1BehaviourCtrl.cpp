/*
 * Walks the first tutorial's guest from zone to zone and has it served at the ticket desk, the
 * rental and the changing room, each step started by a call from outside. A walk stores its
 * completion in `_moveComplete` and runs it on arrival. A service runs a progress bar whose end
 * meets the tutorial's request through a handler and a done flag: whichever comes first leaves its
 * mark, the second triggers the next step. The last walk has two legs, joined by `_afterDoor`.
 */
#include "game/startup/tutorialguests/GuestTutorialNewer1BehaviourCtrl.h"

#include "game/core/config/GameConfig.h"
#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/entity/GuestMoveCtrl.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"
#include "game/park/zones/lease/LeaseZoneMgr.h"
#include "game/park/zones/lease/LeaseZoneQueue.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"
#include "game/park/zones/ticket/TicketZoneQueue.h"

namespace game {
namespace {

// Gives null for a missing zone, which `WalkTo` then reports as a missing path finder.
template <class Zone>
PathFindingMgr* FinderOf(Zone* zone) {
    return zone ? zone->pathFindingMgr.Get() : nullptr;
}

// Runs the handler when the tutorial asked first; otherwise remembers that the service is over.
void ServiceEnded(GuestBehaviourCtrlBase::Action& handler, bool& done) {
    if (!handler) {
        done = true;
        return;
    }
    // The handler is taken out of its slot before it runs, so whatever it stores there is not
    // wiped afterwards. The done flag stays false on this path.
    GuestBehaviourCtrlBase::Action run = std::move(handler);
    handler = {};
    run();
}

// Runs the handler at once when the service is over; otherwise remembers it.
void TutorialAsks(GuestBehaviourCtrlBase::Action handler, GuestBehaviourCtrlBase::Action& remembered, bool done) {
    if (done) {
        if (handler) handler();
        return;
    }
    remembered = std::move(handler);
}

}  // namespace

bool GuestTutorialNewer1BehaviourCtrl::WalkTo(PathFindingMgr* finder, eng::Vector3 target, float speedFactor,
                                              Action complete) {
    // On false nothing has been stored or started, and `complete` will not be called.
    if (!finder) {
        LogUtil::LogErr("the first tutorial's guest has no path finder to walk with");
        return false;
    }
    PathData path = finder->FindPath(_guest->GetPosition(), target);
    // The exact target closes the path, so the walk ends there and not at the last point the
    // finder gave.
    path.AddPointToEnd(target);
    if (_guest->guestMoveCtrl) _guest->guestMoveCtrl->SetMoveSpeed(GameConfig::guestDefaultMoveSpeed * speedFactor);
    _moveComplete = std::move(complete);
    // The guest's move holds only a weak pointer, so an arrival after the controller is gone or no
    // longer alive does nothing.
    std::weak_ptr<GuestBehaviourCtrlBase> weak = shared_from_this();
    _guest->Move(path, [weak] {
        auto self = std::static_pointer_cast<GuestTutorialNewer1BehaviourCtrl>(weak.lock());
        if (!self || !self->Alive()) return;
        // Emptied before the call because the completion may start another walk, as
        // `ArriveBehindDoor` does; clearing the slot afterwards would erase that walk's
        // completion.
        Action done = std::move(self->_moveComplete);
        self->_moveComplete = {};
        if (done) done();
    });
    return true;
}

void GuestTutorialNewer1BehaviourCtrl::MoveToTicketZone(Action complete) {
    TicketZoneMgr* zone = TicketZoneMgr::instance;
    // The default vector is only a filler: without a zone the finder is null too, and `WalkTo`
    // returns before using the target.
    WalkTo(FinderOf(zone), zone ? zone->GetTutorialLineUpPoint() : eng::Vector3{}, kTicketWalkFactor,
           std::move(complete));
}

void GuestTutorialNewer1BehaviourCtrl::PlayAnimBubbleOverHead(Action complete) {
    // Nothing is shown; `complete` runs before this method returns.
    LogUtil::Log("不播放头上的动画");
    if (complete) complete();
}

void GuestTutorialNewer1BehaviourCtrl::InteractWithTicketForTutorial() {
    // The queue is kept for `TicketDone` and for opening the gate later. Without one the guest
    // still waits, for the fixed tutorial time.
    _ticketZoneQueue = TicketZoneMgr::instance ? TicketZoneMgr::instance->GetFirstQueueForTutorial() : nullptr;
    const float duration = _ticketZoneQueue ? _ticketZoneQueue->GetInteractDurationForTutorial()
                                            : TicketZoneQueue::kTutorialSeconds;
    _guest->StandWaitAndShowProgressBar(duration, Later(&GuestTutorialNewer1BehaviourCtrl::TicketDone), "stand2");
}

void GuestTutorialNewer1BehaviourCtrl::TicketDone() {
    if (_ticketZoneQueue) _ticketZoneQueue->InteractForTutorial(_guest);
    // Read before `ServiceEnded` empties the handler. If the tutorial has not asked yet, the gate
    // stays shut here and `SetEnterLeaseZoneImmediately` opens it.
    const bool asked = static_cast<bool>(_buyTicketCompleteHandler);
    ServiceEnded(_buyTicketCompleteHandler, _isBuyTicketComplete);
    if (asked && _ticketZoneQueue) _ticketZoneQueue->OpenGateMachine();
}

void GuestTutorialNewer1BehaviourCtrl::SetEnterLeaseZoneImmediately(Action buyTicketCompleteHandler) {
    if (!_isBuyTicketComplete) {
        _buyTicketCompleteHandler = std::move(buyTicketCompleteHandler);
        return;
    }
    // Same order as in `TicketDone`: the tutorial's step first, then the gate. This is why the
    // request is not passed through `TutorialAsks`, which knows nothing of the gate.
    if (buyTicketCompleteHandler) buyTicketCompleteHandler();
    if (_ticketZoneQueue) _ticketZoneQueue->OpenGateMachine();
}

void GuestTutorialNewer1BehaviourCtrl::MoveToLeaseZone(Action complete) {
    LeaseZoneMgr* zone = LeaseZoneMgr::instance;
    WalkTo(FinderOf(zone), zone ? zone->GetEnterPointForTutorial() : eng::Vector3{}, kWalkFactor,
           std::move(complete));
}

void GuestTutorialNewer1BehaviourCtrl::MockInteractWithLeaseZone() {
    _guest->StandWaitAndShowProgressBar(LeaseZoneQueue::kTutorialSeconds,
                                        Later(&GuestTutorialNewer1BehaviourCtrl::LeaseDone), "stand2");
}

void GuestTutorialNewer1BehaviourCtrl::LeaseDone() {
    // The queue is optional: without it the rental itself is skipped, but the service still counts
    // as ended.
    if (LeaseZoneQueue* queue = LeaseZoneMgr::instance ? LeaseZoneMgr::instance->GetFirstQueueForTutorial() : nullptr)
        queue->MockInteractForTutorial(_guest);
    ServiceEnded(_leaseCompleteHandler, _doesLeaseComplete);
}

void GuestTutorialNewer1BehaviourCtrl::SetEnterDressRooImmediatelyAfterLeasing(Action leaseCompleteHandler) {
    TutorialAsks(std::move(leaseCompleteHandler), _leaseCompleteHandler, _doesLeaseComplete);
}

void GuestTutorialNewer1BehaviourCtrl::MoveToDressEnterPoint(Action complete) {
    DressingEnterZoneMgr* zone = DressingEnterZoneMgr::instance;
    PathFindingNode* node = zone ? zone->GetDressingNode() : nullptr;
    // Checked here because the target is read from the node; `complete` is not called in this
    // case.
    if (!node) {
        LogUtil::LogErr("the changing rooms have no dressing node");
        return;
    }
    WalkTo(FinderOf(zone), node->transform().position(), kWalkFactor, std::move(complete));
}

void GuestTutorialNewer1BehaviourCtrl::MockDressInDressingRoom() {
    _guest->StandWaitAndShowProgressBar(kDressSeconds, Later(&GuestTutorialNewer1BehaviourCtrl::DressDone), "dress1");
}

void GuestTutorialNewer1BehaviourCtrl::DressDone() {
    // With a request waiting, the guest goes straight on and the pose needs no separate end.
    // Otherwise it is ended below and the flag lets a later request run at once.
    if (_dressCompleteHandler) {
        ServiceEnded(_dressCompleteHandler, _doesDressComplete);
        return;
    }
    // Ends the waiting pose where the guest stands.
    _guest->Move(_guest->GetPosition());
    _doesDressComplete = true;
}

void GuestTutorialNewer1BehaviourCtrl::SetEnterSkiLowZoneImmediatelyAfterDressing(Action dressComplete) {
    TutorialAsks(std::move(dressComplete), _dressCompleteHandler, _doesDressComplete);
}

void GuestTutorialNewer1BehaviourCtrl::MoveToSkiLowZoneInFrontOfBelt(Action complete) {
    DressingEnterZoneMgr* zone = DressingEnterZoneMgr::instance;
    PathFindingNode* door = zone ? zone->GetNodeBehindOfSkinZoneDoor() : nullptr;
    if (!door) {
        LogUtil::LogErr("the changing rooms have no door to the slopes");
        return;
    }
    _guest->SetWalkAnimState(WalkAnimState::WalkOutsideUseFoot);
    // Parked because the first leg's own completion is `ArriveBehindDoor`, which takes it up for
    // the second leg. The first leg uses the changing rooms' finder, the second the slope's.
    _afterDoor = std::move(complete);
    WalkTo(FinderOf(zone), door->transform().position(), kWalkFactor,
           Later(&GuestTutorialNewer1BehaviourCtrl::ArriveBehindDoor));
}

void GuestTutorialNewer1BehaviourCtrl::ArriveBehindDoor() {
    SkiLowZoneMgr* slope = SkiLowZoneMgr::instance;
    _guest->SetWalkAnimState(WalkAnimState::WalkOutsideUseFoot);
    Action complete = std::move(_afterDoor);
    _afterDoor = {};
    // The life number is noted now and compared on arrival, so that a guest object which has since
    // begun another life is neither switched to idle nor reported as arrived.
    const int life = _guest->life();
    Guest* guest = _guest;
    WalkTo(FinderOf(slope), slope ? slope->GetQueueFirstPointForTutorial() : eng::Vector3{}, kWalkFactor,
           [guest, life, complete] {
               if (guest->life() != life) return;
               guest->SwitchState(GuestStateEnum::Idle);
               if (complete) complete();
           });
}

}  // namespace game

#pragma once
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "game/park/framework/CommonObjLineUpMgr.h"

namespace game {

class Guest;
class ILeaseGuest;

// One rental counter: its line, its waiter (shown only while open), the guest now served.
class LeaseZoneQueue : public std::enable_shared_from_this<LeaseZoneQueue> {
public:
    bool isUnlocked = true;
    eng::Ref<eng::SkeletonAnimation> waiterSke;
    CommonObjLineUpMgr _lineUpMgr;
    ILeaseGuest* _handlingGuest = nullptr;
    float linkDuration = 10;
    int queueId = 0;

    LeaseZoneQueue();
    ~LeaseZoneQueue();
    LeaseZoneQueue(const LeaseZoneQueue&) = delete;
    LeaseZoneQueue& operator=(const LeaseZoneQueue&) = delete;

    void SetOpen(bool open);
    bool IsOpenWithRoom() const { return isUnlocked && !_lineUpMgr.IsFull(); }
    int num() const { return _lineUpMgr.GetLinUpPeopleNum(); }
    // Receives without the open test.
    bool TryReceiveGuest(ILeaseGuest* guest);
    // One service tick: the idle head starts its rental and the waiter welcomes it.
    void IntervalHandleLeasing();
    bool DropGuest(Guest* guest);
    // The first tutorial's scripted guest is paid here after its 2 s at the head slot.
    float GetMockInteractDurationForTutorial() const { return kTutorialSeconds; }
    void MockInteractForTutorial(Guest* guest);
    static constexpr float kTutorialSeconds = 2;

private:
    // The rental numbered `serial` ended: the queue that started it pays, if that rental is still its current one.
    // Rentals are numbered across every queue, so a completion names its queue by its number alone and carries no
    // pointer that could outlive the queue.
    static void CompleteRental(unsigned serial);
    void LeaseComplete(unsigned serial);
    void PlayWelcome();
    unsigned serial_ = 0;
};

}  // namespace game

#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"

#include "engine/core/Singleton.h"
#include "game/core/config/GuestBehaviorEnum.h"

namespace game {

class BadBehaviourObj;
class Guest;
class IntervalTimer;

// Decides how often a guest misbehaves: a repeating timer prepares misbehaviours, which wait on a stack until the
// next plain guest is generated; at most two guests carry one at a time (counted until they leave the park).
class GuestBadBehaviourMgr {
public:
    static GuestBadBehaviourMgr& Instance() { return eng::SingletonInstance<GuestBadBehaviourMgr>(); }
    static constexpr size_t kMarkerRoom = 8;

    void Init();
    // The most recently prepared kind, taken off the stack; None when nothing waits.
    GuestBehaviorEnum GetWaitingBadBehaviour();
    // False during a hot sell or an open treasure-hunt run.
    bool CanGuestDoBadBehaviour() const;
    void OnBadBehaviourInterrupt(Guest* guest);
    void OnBadBehaviourIntervalReducePraiseValue(float value);

    // The running markers, oldest first; the side column's mark shows while there is one.
    void StartBadBehaviour(BadBehaviourObj* obj);
    void BehaviourFinish(BadBehaviourObj* obj);
    // A marker destroyed before it completed: out of the list, without a completion.
    void ForgetMarker(BadBehaviourObj* obj);
    BadBehaviourObj* GetFirstBehaviourObj() const { return itemList.empty() ? nullptr : itemList.front(); }
    bool HasRunningBadBehaviour() const { return !itemList.empty(); }
    void OnExclamationMarkClick();
    // A marker helped early earns a publicity bubble at its guest, through the publicity event's handler.
    using PublicityHandler = std::function<void(eng::Vector3 guestPos)>;
    void SetPublicityHandler(PublicityHandler handler) { publicityHandler = std::move(handler); }
    void EarnPublicityBubble(BadBehaviourObj* obj);

    // Seconds until the next try, by how full the park is.
    static float GetCDTime(float guestFullRate);
    float GetCDTime() const;
    void TryGenOneBadBehaviour();

    const std::vector<Guest*>& GuestsWithBadBehaviour() const { return guestWithBadBehaviourList; }
    size_t WaitingCount() const { return waitingBadBehaviourQueue.size(); }
    const std::shared_ptr<IntervalTimer>& Timer() const { return timer; }

private:
    std::vector<Guest*> guestWithBadBehaviourList;
    std::shared_ptr<IntervalTimer> timer;
    std::vector<GuestBehaviorEnum> waitingBadBehaviourQueue;
    const std::vector<GuestBehaviorEnum> badBehaviourList = {GuestBehaviorEnum::ThrowRubbish,
                                                             GuestBehaviorEnum::Quarrel, GuestBehaviorEnum::Fall};
    bool isTreasureHuntRunning = false;
    std::vector<BadBehaviourObj*> itemList;
    PublicityHandler publicityHandler;

    void StartCountDown();
    void BindEvent();
    void OnGuestGen(Guest* guest);
    void Forget(Guest* guest);
    void RefreshMark() const;
};

}  // namespace game

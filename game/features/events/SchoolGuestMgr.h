#pragma once
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vector.h"
#include "game/core/time/CountDownTimer.h"

namespace eng {
class GameObject;
}

namespace game {

class SchoolBus;

// The school-bus cycle: unlocked by experience, a cooldown, a bus while the park has room, the offer, the children
// and the next cooldown once the bus has left, under the day's ad allowance and ad-bus cap.
class SchoolGuestMgr {
public:
    using BusDone = std::function<void(SchoolBus*)>;
    using Action = std::function<void()>;

    static SchoolGuestMgr& Instance() { return eng::SingletonInstance<SchoolGuestMgr>(); }

    void Init();
    void StartTiming();
    void OnExpChange();
    void OnTimeOver();
    void OnGuestInParkNumChange();
    void OnSchoolGuestBusLeave();
    void StartSchoolGuestEvent(BusDone busStop, bool isTutorial);
    void StartSchoolGuestEventNowForTutorial(BusDone busStop) { StartSchoolGuestEvent(std::move(busStop), true); }
    void CreateOneSchoolBus(BusDone busStopped, bool isTutorial);
    eng::Vector3 GetBusPosition() const { return _busPosition; }
    void OnBubbleOrBusClick();
    // The children one every 0.2 s at pos; complete after the last wait.
    void ReleaseSchoolGuest(eng::Vector3 pos, Action complete);
    void IntervalReleaseGuest(eng::Vector3 pos, Action complete);

    bool IsCountingDown() const { return _timer != nullptr; }
    SchoolBus* GetBus() const;

private:
    static eng::Delegate<> ExpListener();
    static eng::Delegate<> RoomListener();
    static eng::Delegate<> LeaveListener();
    static void ListenForRoom();
    static bool DailyLimitsReached();
    static float Fullness();
    void OnBusCreated(eng::GameObject* object, BusDone busStopped, bool isTutorial);

    std::shared_ptr<CountDownTimer> _timer;
    eng::Vector3 _busPosition{-12.6f, -25.6f, 0};
    eng::Ref<SchoolBus> _bus;
    // A cooldown ended while the park was too full for a bus: the next change of the guest count with room brings
    // it.
    bool _waitingForRoom = false;
};

}  // namespace game

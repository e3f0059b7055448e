/*
 * Runs the school bus cycle: a cooldown, a bus once the park has room, and a new cooldown when the
 * bus leaves, until a daily limit is reached. Init starts the cooldown or waits for enough exp;
 * OnTimeOver sends the bus or sets _waitingForRoom, which OnGuestInParkNumChange clears when it
 * sends the bus instead. The bus arrives through a callback that, like the listeners, reaches the
 * manager through Instance. A click opens the ad window, and ReleaseSchoolGuest lets the children
 * out one by one.
 */
#include "game/features/events/SchoolGuestMgr.h"

#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/features/events/ParkEventServices.h"
#include "game/features/events/schoolbus/SchoolBus.h"
#include "game/features/events/schoolbus/SchoolGuestAdWindow.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"

namespace game {
namespace {

constexpr float kReleaseInterval = 0.2f;

}  // namespace

// Each call builds a new delegate, and Contains and RemoveListener rely on its matching the one
// added before, so the name has to stay fixed and differ from the other listeners' names.
eng::Delegate<> SchoolGuestMgr::ExpListener() {
    return eng::Delegate<>::Static("SchoolGuestMgr.OnExpChange", [] { Instance().OnExpChange(); });
}
eng::Delegate<> SchoolGuestMgr::RoomListener() {
    return eng::Delegate<>::Static("SchoolGuestMgr.OnGuestInParkNumChange",
                                   [] { Instance().OnGuestInParkNumChange(); });
}
eng::Delegate<> SchoolGuestMgr::LeaveListener() {
    return eng::Delegate<>::Static("SchoolGuestMgr.OnSchoolGuestBusLeave",
                                   [] { Instance().OnSchoolGuestBusLeave(); });
}

bool SchoolGuestMgr::DailyLimitsReached() {
    // Either limit alone ends the cycle, in Init or when the next bus leaves.
    return !AdDataHandler::CanWatchAdToday() ||
           SchoolGuestDataHandler::Instance().GetSchoolGuestAdTimesToday() >= GameConfig::schoolGuestAdTimesEveryDay;
}

float SchoolGuestMgr::Fullness() {
    IParkEventServices* services = ParkEventServices::Get();
    // Without services the park counts as empty, so no wait begins; CreateOneSchoolBus then
    // returns for the same lack of services.
    return services ? services->GetGuestFullRate() : 0;
}

void SchoolGuestMgr::Init() {
    ListenForRoom();
    if (IParkEventServices* services = ParkEventServices::Get()) services->InitSchoolBubble();
    if (DailyLimitsReached()) return;
    if (ItemDataHandler::Instance().IsExpEnough(GameConfig::schoolGuestNeedExp))
        StartTiming();
    else
        EventMgr::Instance().expChange.AddListener(ExpListener());
}

void SchoolGuestMgr::StartTiming() {
    if (!TimeMgr::instance) return;
    LogUtil::Log("校车开始计时");
    _timer = TimeMgr::instance->DelayDoByTimer(static_cast<float>(GameConfig::schoolGuestAdCd),
                                               [] { Instance().OnTimeOver(); }, nullptr);
}

void SchoolGuestMgr::OnExpChange() {
    if (!ItemDataHandler::Instance().IsExpEnough(GameConfig::schoolGuestNeedExp)) return;
    // Exp can change many times; the listener goes at the first change that reaches the needed
    // amount, so the unlock is raised once. No cooldown starts here: OnSchoolGuestBusLeave starts
    // one after a bus has gone.
    EventMgr::Instance().expChange.RemoveListener(ExpListener());
    EventMgr::Instance().schoolBusUnlock.Invoke();
}

void SchoolGuestMgr::OnTimeOver() {
    if (_timer) _timer->Stop();
    // A null _timer tells OnSchoolGuestBusLeave that no cooldown is running and the next may
    // start.
    _timer = nullptr;
    // Room means strictly below the rate: with a rate of 0.8, a fullness of 0.79 sends the bus and
    // 0.8 waits.
    if (Fullness() < GameConfig::schoolGuestAdGuestFullRate) {
        StartSchoolGuestEvent([](SchoolBus*) {}, false);
        return;
    }
    _waitingForRoom = true;
    ListenForRoom();
}

// Subscribed once and kept: the end of a cooldown in a full park only starts the wait, adding no listener then.
void SchoolGuestMgr::ListenForRoom() {
    auto& change = EventMgr::Instance().guestInParkNumChange;
    if (!change.Contains(RoomListener())) change.AddListener(RoomListener());
}

void SchoolGuestMgr::OnGuestInParkNumChange() {
    if (!_waitingForRoom || Fullness() >= GameConfig::schoolGuestAdGuestFullRate) return;
    // Cleared before the bus is requested, so further guest changes do not order a second one.
    _waitingForRoom = false;
    StartSchoolGuestEvent([](SchoolBus*) {}, false);
}

void SchoolGuestMgr::StartSchoolGuestEvent(BusDone busStop, bool isTutorial) {
    CreateOneSchoolBus(
        [busStop](SchoolBus* bus) {
            // The bubble shows when the bus has stopped, not when it is created; the caller's own
            // callback comes after it and may be empty.
            if (IParkEventServices* services = ParkEventServices::Get()) services->ShowSchoolBubble(true);
            if (busStop) busStop(bus);
        },
        isTutorial);
    auto& leave = EventMgr::Instance().schoolGuestBusLeave;
    // The listener stays on from one bus to the next; without the test each event would add
    // another.
    if (!leave.Contains(LeaveListener())) leave.AddListener(LeaveListener());
}

void SchoolGuestMgr::CreateOneSchoolBus(BusDone busStopped, bool isTutorial) {
    IParkEventServices* services = ParkEventServices::Get();
    if (!services) return;
    services->CreateSchoolBus([busStopped, isTutorial](eng::GameObject* bus) {
        Instance().OnBusCreated(bus, busStopped, isTutorial);
    });
}

void SchoolGuestMgr::OnBusCreated(eng::GameObject* object, BusDone busStopped, bool isTutorial) {
    if (SchoolGuestDataHandler::Instance().IsFreeSchoolGuestUsed())
        EventMgr::Instance().firstSchoolGuestBusEvent.Invoke();
    SchoolBus* bus = object ? object->GetComponent<SchoolBus>() : nullptr;
    if (!bus) {
        LogUtil::LogErr("校车创建失败");
        return;
    }
    _bus = eng::Ref<SchoolBus>(bus);
    bus->Init(std::move(busStopped), isTutorial);
    // The camera goes where the bus waits, not where it enters.
    _busPosition = bus->stopPoint;
    // Loaded ahead of the click on the bus or bubble that opens it.
    if (WindowMgr::instance) WindowMgr::instance->PreLoadWindow(WindowPrefabKeyEnum::schoolGuestAdWindow);
}

void SchoolGuestMgr::OnBubbleOrBusClick() {
    if (WindowMgr::instance)
        WindowMgr::instance->ShowAsync<SchoolGuestAdWindow>(WindowPrefabKeyEnum::schoolGuestAdWindow,
                                                            [](SchoolGuestAdWindow* window) {
                                                                if (window)
                                                                    window->Init(SchoolGuestDataHandler::Instance()
                                                                                     .IsFreeSchoolGuestUsed());
                                                            });
    // Hidden without waiting for the window, which is handed over later through the callback.
    if (IParkEventServices* services = ParkEventServices::Get()) services->ShowSchoolBubble(false);
}

void SchoolGuestMgr::ReleaseSchoolGuest(eng::Vector3 pos, Action complete) {
    IntervalReleaseGuest(pos, std::move(complete));
    // Runs as soon as the releases are scheduled and does not wait for the last child.
    SchoolGuestDataHandler::Instance().StartSchoolBusEvent();
}

void SchoolGuestMgr::IntervalReleaseGuest(eng::Vector3 pos, Action complete) {
    if (!TimeMgr::instance) return;
    // Each child and the end are timed from the start, so frame rounding does not add up over the 40 waits.
    for (int i = 0; i < GameConfig::schoolGuestNum; ++i)
        TimeMgr::instance->DelayDo(kReleaseInterval * static_cast<float>(i), [pos] {
            if (IParkEventServices* services = ParkEventServices::Get()) services->GenerateSchoolGuest(pos);
        });
    // One interval after the last child: with 40 children the first comes at 0 s, the last at 39 *
    // 0.2 = 7.8 s, and complete runs at 8 s.
    TimeMgr::instance->DelayDo(kReleaseInterval * static_cast<float>(GameConfig::schoolGuestNum),
                               [complete] {
                                   if (complete) complete();
                               });
}

void SchoolGuestMgr::OnSchoolGuestBusLeave() {
    if (DailyLimitsReached()) {
        // No cooldown follows once a limit is reached; a later StartSchoolGuestEvent would add the
        // listener again.
        EventMgr::Instance().schoolGuestBusLeave.RemoveListener(LeaveListener());
        return;
    }
    // StartSchoolGuestEvent can also be called while a cooldown runs. Starting another when that
    // bus leaves would overwrite _timer and lose the handle of the one still running.
    if (!_timer) StartTiming();
}

SchoolBus* SchoolGuestMgr::GetBus() const { return _bus.Get(); }

}  // namespace game

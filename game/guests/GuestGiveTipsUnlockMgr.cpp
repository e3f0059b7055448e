/*
 * A count-down of random length ends by picking the cheapest upgrade gathered from devices,
 * buildings and zones and storing it in the generation slot. Taking it from there moves it to the
 * behaviour slot, where it stays until OnTipsComplete clears both slots and starts the next
 * count-down. Storing a wish starts no new timer, so the cycle waits for that call. Tutorials
 * pause and resume the timer through the event bus.
 */
#include "game/guests/GuestGiveTipsUnlockMgr.h"

#include "engine/core/Random.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/CountDownTimer.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/state/rules/DeviceRules.h"
#include "game/state/rules/ZoneRules.h"

namespace game {

namespace {

// Log lines of ordinary play, made once, so writing them costs no memory.
const std::string kNothingToWishLine = "顾客提示事件管理器-> 没有可以提示的东西";

}  // namespace

void GuestGiveTipsUnlockMgr::Init() {
    _candidates.reserve(kKeptCandidates);
    BindEvent();
    StartCountDown();
}

void GuestGiveTipsUnlockMgr::BindEvent() {
    auto& bus = EventMgr::Instance();
    bus.tutorialStart.AddListener(eng::Delegate<>::Static("GuestGiveTipsUnlockMgr.tutorialStart", [this] {
        // The timer is null while a wish waits or is being carried, so a tutorial then has nothing
        // to pause.
        if (timer) timer->Pause();
    }));
    bus.tutorialEnd.AddListener(eng::Delegate<>::Static("GuestGiveTipsUnlockMgr.tutorialEnd", [this] {
        if (timer) timer->Resume();
    }));
    bus.guestUnlockTipsClick.AddListener(
        eng::Delegate<>::Static("GuestGiveTipsUnlockMgr.click", [this] { OnGuestUnlockTipsClick(); }));
}

float GuestGiveTipsUnlockMgr::GetRandomDuration() {
    return eng::Random::Range(GameConfig::gameTipsRandomTime1, GameConfig::gameTipsRandomTime2);
}

void GuestGiveTipsUnlockMgr::StartCountDown() {
    // One count-down at a time: an earlier one, running or paused, goes.
    if (timer) timer->RemoveFromTimeMgr();
    // Cleared before the TimeMgr check, so the early return leaves no removed timer for the
    // tutorial events to pause or resume.
    timer = nullptr;
    if (!TimeMgr::instance) {
        LogUtil::LogErr("GuestGiveTipsUnlockMgr: no TimeMgr, no tips guests");
        return;
    }
    timer = TimeMgr::instance->DelayDoByTimer(GetRandomDuration(), [this] { OnTimerComplete(); }, nullptr);
}

// The result refers to the kept list, which the next call overwrites. The order devices,
// buildings, zones matters, because it settles which of two equal prices wins.
const std::vector<GameGuestGiveTipsUnlockData>& GuestGiveTipsUnlockMgr::GatherCandidates() {
    _candidates.clear();
    DeviceRules::AppendCurAllCanUpgradeDevice(_candidates);
    BuildingUpgradeRules::AppendCurAllCanUpgradeBuilding(_candidates);
    ZoneRules::AppendCurAllCanUpgradeData(_candidates);
    return _candidates;
}

std::optional<GameGuestGiveTipsUnlockData> GuestGiveTipsUnlockMgr::GetCheapestDataInList(
    const std::vector<GameGuestGiveTipsUnlockData>& list) {
    const GameGuestGiveTipsUnlockData* best = nullptr;
    // The strict comparison keeps the earlier of equals: prices 300, 200, 200 give the second
    // entry.
    for (const auto& d : list)
        if (!best || d.price < best->price) best = &d;
    if (!best) return std::nullopt;
    return *best;
}

void GuestGiveTipsUnlockMgr::OnTimerComplete() {
    // Until this tutorial has passed, a finished count-down only starts another and nothing is
    // gathered.
    if (!TutorialDataHandler::Instance().CheckHasSkiLowBeltLineUpTutorialPass()) {
        StartCountDown();
        return;
    }
    timer = nullptr;
    std::optional<GameGuestGiveTipsUnlockData> cheapest = GetCheapestDataInList(GatherCandidates());
    if (!cheapest) {
        LogUtil::Log(kNothingToWishLine);
        StartCountDown();
        return;
    }
    // A wish already held in either slot stays, and the new pick is dropped.
    if (waitToGiveTipsDataForGenGuest || WaitToGiveTipsDataForGuestBehaviour) {
        LogUtil::LogWarn("give tips data is not null!");
        return;
    }
    waitToGiveTipsDataForGenGuest = std::move(cheapest);
}

void GuestGiveTipsUnlockMgr::MoveWaitingTipsToGuestBehaviour() { TryGetWaitToTipsUnlockDataForGen(); }

std::optional<GameGuestGiveTipsUnlockData> GuestGiveTipsUnlockMgr::TryGetWaitToTipsUnlockDataForGen() {
    if (!waitToGiveTipsDataForGenGuest) return std::nullopt;
    WaitToGiveTipsDataForGuestBehaviour = std::move(waitToGiveTipsDataForGenGuest);
    // A moved-from optional still counts as filled, so without the reset HasWaitingTipsForGenGuest
    // would stay true.
    waitToGiveTipsDataForGenGuest.reset();
    return WaitToGiveTipsDataForGuestBehaviour;
}

// The pointer leads into the slot itself, so it must not be kept past ClearSlots.
const GameGuestGiveTipsUnlockData* GuestGiveTipsUnlockMgr::TryGetTipsUnlockDataForGuestBehaviour() const {
    if (!WaitToGiveTipsDataForGuestBehaviour) {
        LogUtil::LogWarn("获取顾客提示行为数据为null");
        return nullptr;
    }
    return &*WaitToGiveTipsDataForGuestBehaviour;
}

void GuestGiveTipsUnlockMgr::ClearSlots() {
    waitToGiveTipsDataForGenGuest.reset();
    WaitToGiveTipsDataForGuestBehaviour.reset();
}

void GuestGiveTipsUnlockMgr::OnTipsComplete() {
    ClearSlots();
    StartCountDown();
}

void GuestGiveTipsUnlockMgr::OnGuestUnlockTipsClick() { OnTipsComplete(); }

}  // namespace game

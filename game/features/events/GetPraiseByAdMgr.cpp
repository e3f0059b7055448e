/*
 * Times the star bubble by the current praise. Init starts a delay if the tutorial is passed, the
 * stars are at most two and an ad can be watched; otherwise the tutorial's end or a praise change
 * may start it. Praise changes then lengthen, shorten, stop or restart the one held timer, and
 * when it runs out the bubble is shown.
 */
#include "game/features/events/GetPraiseByAdMgr.h"

#include <algorithm>

#include "game/core/config/GameConfig.h"
#include "game/core/config/PraiseValueConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/ParkEventServices.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/DailyCount.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/rules/PraiseDataHandler.h"

namespace game {
namespace {

float AriseTime(int index) {
    // Indexes past either end use the nearest entry, so index 3 in a table of two reads entry 1.
    const auto& times = GameConfig::addPraiseBubbleAriseTime;
    return times[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(times.size()) - 1))];
}

}  // namespace

eng::Delegate<float, float> GetPraiseByAdMgr::PraiseListener() {
    // Built anew at each call under the same token, so that RemoveListener can name the listener
    // added earlier.
    return eng::Delegate<float, float>::Static("GetPraiseByAdMgr.OnPraiseChanged",
                                               [](float last, float now) { Instance().OnPraiseChanged(last, now); });
}

eng::Delegate<> GetPraiseByAdMgr::TutorialEndListener() {
    return eng::Delegate<>::Static("GetPraiseByAdMgr.OnTutorialTotalEnd", [] { Instance().OnTutorialTotalEnd(); });
}

int GetPraiseByAdMgr::StarIndex(float praiseValue) {
    // Full praise gets an index of its own, 3, above the 2 of an ordinary three-star band; a value
    // without a band counts as one star, index 0.
    if (praiseValue > 99.99f) return MAX_STAR_NUM;
    const PraiseValueConfig* band = PraiseValueConfigMgr::Instance().GetConfigByPraiseValue(praiseValue);
    const int stars = band ? band->starNum : 1;
    return std::clamp(stars, 1, MAX_STAR_NUM) - 1;
}

bool GetPraiseByAdMgr::ShouldWaitNow() {
    return PraiseDataHandler::Instance().GetStar() <= 2 && AdDataHandler::CanWatchAdToday();
}

void GetPraiseByAdMgr::Init() {
    if (IParkEventServices* services = ParkEventServices::Get()) services->InitStarBubble();
    if (TutorialDataHandler::Instance().CheckHasNewerTutorialPass()) {
        if (ShouldWaitNow()) TryStartEvent();
    } else {
        EventMgr::Instance().tutorialTotalEnd.AddListener(TutorialEndListener());
    }
    EventMgr::Instance().praiseChange.AddListener(PraiseListener());
}

void GetPraiseByAdMgr::OnTutorialTotalEnd() {
    EventMgr::Instance().tutorialTotalEnd.RemoveListener(TutorialEndListener());
    if (ShouldWaitNow()) TryStartEvent();
}

void GetPraiseByAdMgr::TryStartEvent() {
    const int watched = DailyCount::Get(EveryDayStorageKey::addPraiseBubbleTodayTimes, 0, 0);
    // The limit is a float, so a little slack is allowed: 3 watched reaches a limit held as
    // 3.00001. Once it is reached, praise changes are no longer listened to.
    if (static_cast<float>(watched) >= GameConfig::addPraiseBubbleMaxTimes - 0.0001f) {
        EventMgr::Instance().praiseChange.RemoveListener(PraiseListener());
        return;
    }
    DelayDoByStarNum();
}

void GetPraiseByAdMgr::DelayDoByStarNum() {
    if (_timer) _timer->Stop();
    _timer = nullptr;
    if (!TimeMgr::instance) return;
    // Stars run from 1 to 3 and the table from 0, so two stars read entry 1.
    const int stars = std::clamp(PraiseDataHandler::Instance().GetStar(), 1, MAX_STAR_NUM);
    _timer = TimeMgr::instance->DelayDoByTimer(AriseTime(stars - 1), [] {
        GetPraiseByAdMgr& mgr = Instance();
        mgr.ShowStarBubble();
        if (mgr._timer) mgr._timer->Stop();
        // Letting go of the finished timer makes later AddTime and ReduceTime calls do nothing.
        mgr._timer = nullptr;
    }, nullptr);
}

void GetPraiseByAdMgr::ShowStarBubble() {
    LogUtil::Log("显示星星气泡");
    if (IParkEventServices* services = ParkEventServices::Get()) services->ShowStarBubble(true);
}

void GetPraiseByAdMgr::KillTimerAndBubble() {
    if (_timer) _timer->Stop();
    if (IParkEventServices* services = ParkEventServices::Get()) services->ShowStarBubble(false);
}

void GetPraiseByAdMgr::AddTime(float addTime) {
    if (_timer) _timer->SetCurRestTime(_timer->getCurRestTime() + addTime);
}

void GetPraiseByAdMgr::ReduceTime(float reduceTime) {
    if (_timer) _timer->ReduceTime(reduceTime);
}

void GetPraiseByAdMgr::OnPraiseChanged(float lastValue, float nowValue) {
    const int oldIndex = StarIndex(lastValue);
    const int newIndex = StarIndex(nowValue);
    if (newIndex > oldIndex) {
        // Below index 2 the running delay moves by the difference of the two waits: with 60 s and
        // 120 s, going from index 0 to 1 adds 60 s, so 20 s left becomes 80 s.
        if (newIndex < 2)
            AddTime(AriseTime(newIndex) - AriseTime(oldIndex));
        else if (oldIndex != 2)
            KillTimerAndBubble();
    } else if (newIndex < oldIndex) {
        // Indexes 2 and 3 both mean three stars, where no delay runs. A fall from 3 to 2 therefore
        // changes nothing, while a fall below 2 starts a new delay.
        if (oldIndex >= 2) {
            if (newIndex != 2 && AdDataHandler::CanWatchAdToday()) TryStartEvent();
        } else {
            // The opposite of the rise: from index 1 to 0, 120 s less 60 s takes 60 s off the
            // rest.
            ReduceTime(AriseTime(oldIndex) - AriseTime(newIndex));
        }
    }
}

}  // namespace game

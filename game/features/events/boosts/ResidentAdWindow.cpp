/*
 * Draws the boost window from the resident-ad data and its level table, and raises the level from
 * the ad or free button. Profit events redraw the level and the buttons, while a one-second timer
 * redraws the remaining time. A raise goes through PlayEffectAndReOpenWindow: the window closes,
 * later steps that hold no pointer to it focus the park and play the upgrade effect, and
 * ReopenWithBar shows the window again and animates the bar. OnDestroy drops the listeners and the
 * timer.
 */
#include "game/features/events/boosts/ResidentAdWindow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/ResidentAdConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/features/events/AdWindowFlow.h"
#include "game/features/events/ParkEventServices.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"

namespace game {
namespace {

using Plain = eng::Delegate<>;
constexpr float kLockSeconds = 5;

// The small addition keeps a product just under a whole number from being cut down by the cast:
// 0.5 gives 50%, and a product of 28.99999 still gives 29%.
std::string Percent(float profit) { return std::to_string(static_cast<int>(profit * 100 + 0.0001f)) + "%"; }

std::string Decimal(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void SetShown(const eng::Ref<eng::Button>& button, bool shown) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

// The last step of a raise. The bar effect runs from the show callback, because the window is
// opened asynchronously and may not exist yet when ShowAsync returns.
void ReopenWithBar() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<ResidentAdWindow>(WindowPrefabKeyEnum::residentAdWindow,
                                                     [](ResidentAdWindow* window) {
                                                         if (window) window->PlayProgressBarEffect();
                                                     });
    if (IParkEventServices* services = ParkEventServices::Get()) services->UnlockFullScreen();
}

}  // namespace

std::vector<float> ResidentAdWindow::GetProfitMultipleList() {
    std::vector<float> list;
    auto& table = ResidentAdConfigMgr::Instance();
    // Levels start at 1, so index 0 holds level 1. A level without a row is skipped and leaves no
    // gap: if level 2 were missing, index 1 would hold level 3.
    for (int level = 1; level <= table.GetMaxLevel(); ++level)
        if (const ResidentAdConfig* row = table.GetConfigByLevel(level)) list.push_back(row->profit);
    return list;
}

int ResidentAdWindow::GetTodayAdPlayTimes() {
    return ResidentAdDataHandler::Instance().GetResidentAdWatchButtonClickedTimeToday();
}

int ResidentAdWindow::GetMaxAdPlayTimesEveryDay() { return GameConfig::residentAdButtonMaxClickTimesEveryDay; }

float ResidentAdWindow::BarFillOfLevel(int level) {
    // Level 1 gives 0.046, level 3 gives 2 * 0.227 + 0.046 = 0.5, and level 5 gives 0.954.
    return static_cast<float>(level - 1) * MULTIPLE_BAR_DISTANCE + MULTIPLE_BAR_START;
}

void ResidentAdWindow::Awake() {
    WindowBase::Awake();
    SetShown(freeBtn, ResidentAdDataHandler::Instance().IsCurResidentFree());
    if (adDescText) _adDescTextContent = adDescText->text;
    const std::vector<float> profits = GetProfitMultipleList();
    // Stops at the shorter of the two lists, so a label without a matching row keeps its own text.
    for (size_t i = 0; i < multipleValueText.size() && i < profits.size(); ++i)
        if (eng::Text* text = multipleValueText[i].Get()) text->SetText(Percent(profits[i]));
    // Both parts are drawn at once, as the events report later changes and the timer works in
    // steps of a second.
    UpdateShowByEvent();
    UpdateShowBySec();
    if (TimeMgr::instance)
        _timer = TimeMgr::instance->IntervalByTimer(1, [self = eng::Ref<ResidentAdWindow>(this)] {
            if (ResidentAdWindow* window = self.Get()) window->UpdateShowBySec();
        });
}

void ResidentAdWindow::OnDestroy() {
    if (_timer) _timer->RemoveFromTimeMgr();
    _timer = nullptr;
    RemoveEvent();
}

void ResidentAdWindow::AddEvent() {
    OnceButtons::Wire(*this, {{closeButton, [this] { Close(); }},
                              {adButton, [this] { OnAdClick(); }},
                              {freeBtn, [this] { OnFreeClick(); }},
                              {adMultipleTopButton, [this] { OnTopClick(); }},
                              {adFinishedButton, [this] { OnFinishedClick(); }}});
    auto& events = EventMgr::Instance();
    events.residentAdProfitStart.AddListener(Plain::Method(this, &ResidentAdWindow::UpdateShowByEvent));
    events.residentAdProfitEnd.AddListener(Plain::Method(this, &ResidentAdWindow::UpdateShowByEvent));
}

void ResidentAdWindow::RemoveEvent() {
    auto& events = EventMgr::Instance();
    // The delegates must name the same object and method as in AddEvent, or the listeners would
    // stay registered after the window is destroyed.
    events.residentAdProfitStart.RemoveListener(Plain::Method(this, &ResidentAdWindow::UpdateShowByEvent));
    events.residentAdProfitEnd.RemoveListener(Plain::Method(this, &ResidentAdWindow::UpdateShowByEvent));
}

void ResidentAdWindow::UpdateShowByEvent() {
    auto& data = ResidentAdDataHandler::Instance();
    auto& table = ResidentAdConfigMgr::Instance();
    const int level = data.GetCurProfitLevel();
    SetMultipleStateByLevel(level);
    // These three are hidden first, then one is shown: the day's limit wins over the top level,
    // and the top level over the ad button. freeBtn is not touched here; Awake sets it.
    for (const auto* button : {&adButton, &adFinishedButton, &adMultipleTopButton}) SetShown(*button, false);
    if (adDescText) adDescText->gameObject().SetActive(false);
    if (GetTodayAdPlayTimes() >= GetMaxAdPlayTimesEveryDay() || !AdDataHandler::CanWatchAdToday()) {
        SetShown(adFinishedButton, true);
        return;
    }
    if (level >= table.GetMaxLevel()) {
        SetShown(adMultipleTopButton, true);
        return;
    }
    SetShown(adButton, true);
    const ResidentAdConfig* next = table.GetConfigByLevel(level + 1);
    if (!adDescText || !next) return;
    // The free raise has its own duration, so the text shows that one instead of the row's.
    const int minutes = data.IsCurResidentFree() ? GameConfig::firstFreeResidentDurationMin : next->durationMin;
    adDescText->gameObject().SetActive(true);
    adDescText->SetText(LocalizationMgr::GetText("UI_ResidentAd_NextWatch", {Decimal(next->profit), std::to_string(minutes)}));
}

void ResidentAdWindow::UpdateShowBySec() {
    auto& data = ResidentAdDataHandler::Instance();
    const int64_t remaining = data.GetRemainSec();
    if (restTimeValueText) restTimeValueText->SetText(DateUtil::SecToFormatHourStr(static_cast<int>(remaining > 0 ? remaining : 0)));
    if (eng::Image* bar = restTimeValueImage.Get()) {
        const int64_t total = data.GetTotalSec();
        // With 90 of 360 seconds left the bar shows 0.25; a zero total is ruled out before the
        // division.
        bar->fillAmount = remaining <= 0 || total <= 0 ? 0 : static_cast<float>(remaining) / static_cast<float>(total);
    }
}

void ResidentAdWindow::SetMultipleStateByLevel(int level) {
    auto& table = ResidentAdConfigMgr::Instance();
    // Below level 1 there is no step to mark, so the marker is hidden and the bar emptied. A level
    // above the table is logged and leaves the display as it was.
    if (level <= 0) {
        if (multiplePointImage) multiplePointImage->gameObject().SetActive(false);
        if (multipleValueImage) multipleValueImage->fillAmount = 0;
        return;
    }
    if (level > table.GetMaxLevel()) {
        LogUtil::Log("常驻广告进度条获取等级超过上限");
        return;
    }
    if (eng::Image* marker = multiplePointImage.Get()) {
        marker->gameObject().SetActive(true);
        eng::Transform& at = marker->transform();
        const eng::Vector3 p = at.localPosition();
        // Level 1 stands at x = -270, level 3 at 2 * 135 - 270 = 0, and level 5 at 270; y and z
        // keep their values.
        at.SetLocalPosition({static_cast<float>(level - 1) * MULTIPLE_POINT_DISTANCE + MULTIPLE_POINT_STATR_X, p.y, p.z});
    }
    if (const ResidentAdConfig* row = table.GetConfigByLevel(level); row && multiplePointText)
        multiplePointText->SetText(Percent(row->profit));
    if (multipleValueImage) multipleValueImage->fillAmount = BarFillOfLevel(level);
}

void ResidentAdWindow::PlayProgressBarEffect() {
    const int level = ResidentAdDataHandler::Instance().GetCurProfitLevel();
    eng::Image* marker = multiplePointImage.Get();
    if (!marker) return;
    marker->transform().SetLocalScale({0, 0, 0});
    // The marker pops up when the fill ends, 0.5 + 0.8 = 1.3 seconds later, or at once if the
    // level is below 2 or there is no bar. The Ref covers a marker destroyed in between.
    auto popMarker = [ref = eng::Ref<eng::Image>(marker)] {
        if (eng::Image* m = ref.Get()) eng::Tweens::Scale(m->transform(), {1, 1, 1}, 0.4f)->SetEase(eng::Ease::OutBack);
    };
    if (level < 2 || !multipleValueImage) {
        popMarker();
        return;
    }
    multipleValueImage->fillAmount = static_cast<float>(level - 2) * 0.23f + 0.085f;
    eng::UiTweens::Fill(*multipleValueImage, BarFillOfLevel(level), 0.8f)
        ->SetDelay(0.5f)
        .SetEase(eng::Ease::OutQuad)
        .OnComplete(popMarker);
}

void ResidentAdWindow::OnAdClick() {
    if (!_guard.MayAct(*this)) return;
    AdWindowFlow::Watch<ResidentAdWindow>(
        this, _guard, ParkEventAdPlacement::ResidentAd,
        [](ResidentAdWindow& window) {
            // Time has passed since the tap, so the guard is asked again before the level is
            // raised and the day's count goes up. A failed ad changes neither and leaves the
            // window open.
            if (!window.Guard().MayAct(window)) return;
            ResidentAdDataHandler::Instance().ProcessWatchAdSucc();
            ResidentAdDataHandler::Instance().AddResidentAdWatchButtonClickedTimeToday();
            window.UpdateShowByEvent();
            window.PlayEffectAndReOpenWindow();
        },
        [](ResidentAdWindow&) { AdWindowFlow::ShowAdFailToast(); });
}

void ResidentAdWindow::OnFreeClick() {
    if (!_guard.MayAct(*this)) return;
    // The same raise as after an ad, but without adding to the day's watch count.
    ResidentAdDataHandler::Instance().ProcessWatchAdSucc();
    PlayEffectAndReOpenWindow();
}

void ResidentAdWindow::OnTopClick() {
    if (WindowMgr::instance) WindowMgr::instance->ShowToastByKey("showToast_MultipleReachedMax");
}

void ResidentAdWindow::OnFinishedClick() {
    if (!AdDataHandler::CanWatchAdToday() && WindowMgr::instance)
        WindowMgr::instance->ShowToastByKey("showToast_NoTotalAdTimesToday");
}

void ResidentAdWindow::PlayEffectAndReOpenWindow() {
    _guard.Answer();
    Close();
    IParkEventServices* services = ParkEventServices::Get();
    if (services) services->LockFullScreen(kLockSeconds);
    if (!TimeMgr::instance) return;
    // These callbacks capture nothing, since the window has been closed before they run. Each
    // looks the services up again and, without them, goes straight to ReopenWithBar, so the window
    // still returns.
    TimeMgr::instance->DelayDo(1, [] {
        IParkEventServices* s = ParkEventServices::Get();
        if (!s) {
            ReopenWithBar();
            return;
        }
        s->FocusByPosMiddle(s->GetLeaseCounterPos(), [] {
            IParkEventServices* arrived = ParkEventServices::Get();
            if (arrived)
                arrived->PlayAllDeviceAndBuildingUpgradeEffect(ReopenWithBar);
            else
                ReopenWithBar();
        });
    });
}

}  // namespace game

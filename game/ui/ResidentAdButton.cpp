/*
 * Switches the button between two looks by the boost's remaining seconds: a pulsing invitation
 * when none are left, or a badge, countdown and light while a boost runs. Init draws the current
 * state and subscribes to the boost's start and end events. A start sets a one-second timer that
 * calls UpdateShow, and an end stops it and redraws.
 */
#include "game/ui/ResidentAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/config/ResidentAdConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/DateUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/rules/ResidentAdDataHandler.h"
#include "game/ui/MainPageAnalytics.h"

namespace game {
namespace {

using Plain = eng::Delegate<>;
// Shown as "X200%" with no boost, and also the fallback when a level has no config.
constexpr int kIdlePercent = 200;

}  // namespace

void ResidentAdButton::OnDestroy() {
    StopRefresh();
    DeleteTween();
    auto& events = EventMgr::Instance();
    events.residentAdProfitStart.RemoveListener(Plain::Method(this, &ResidentAdButton::OnResidentAdProfitStart));
    events.residentAdProfitEnd.RemoveListener(Plain::Method(this, &ResidentAdButton::OnResidentAdProfitEnd));
    // Another button may have taken the slot in its Awake, so only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void ResidentAdButton::Init() {
    UpdateShow();
    // A boost may already be running at this point, so the timer can't wait for a start event.
    if (ResidentAdDataHandler::Instance().GetRemainSec() > 0) StartRefresh();
    // Init may run again to redraw, but a second set of listeners would handle each tap twice.
    if (hasInit) return;
    hasInit = true;
    if (openResidentAdWindowButton)
        openResidentAdWindowButton->onClick.AddListener(Plain::Method(this, &ResidentAdButton::OnButtonClicked));
    auto& events = EventMgr::Instance();
    events.residentAdProfitStart.AddListener(Plain::Method(this, &ResidentAdButton::OnResidentAdProfitStart));
    events.residentAdProfitEnd.AddListener(Plain::Method(this, &ResidentAdButton::OnResidentAdProfitEnd));
}

void ResidentAdButton::StartRefresh() {
    StopRefresh();
    if (!TimeMgr::instance) return;
    _timer = TimeMgr::instance->IntervalByTimer(1, [self = eng::Ref<ResidentAdButton>(this)] {
        if (ResidentAdButton* b = self.Get()) b->UpdateShow();
    });
}

void ResidentAdButton::StopRefresh() {
    if (_timer) _timer->RemoveFromTimeMgr();
    _timer = nullptr;
}

void ResidentAdButton::SetBadge(const std::string& name) {
    if (multipleValueImage) CommonClassExtension::SetMultipleValueImage(multipleValueImage.Get(), name);
}

void ResidentAdButton::UpdateShow() {
    auto& ad = ResidentAdDataHandler::Instance();
    const int64_t remain = ad.GetRemainSec();
    if (remain <= 0) {
        // Repeated idle updates keep the one endless pulse, which takes a second up to 1.1 and a
        // second back.
        if (!zoomDTAni) {
            zoomDTAni = eng::Tweens::Scale(transform(), {1.1f, 1.1f, 1}, 1);
            zoomDTAni->SetLoops(-1, eng::LoopType::Yoyo);
        }
        if (restTimeText) restTimeText->SetText("");
        SetBadge("X" + std::to_string(kIdlePercent) + "%");
        if (light) light->gameObject().SetActive(false);
        return;
    }
    // The pulse ends and the scale returns to one before the boost look is drawn.
    DeleteTween();
    const int level = ad.GetCurProfitLevel();
    // Level 0 is only logged; the lookup still runs and the fallback applies if it finds nothing.
    if (level == 0) eng::Log::Warning("常驻广告等级异常");
    int percent = kIdlePercent;
    if (const ResidentAdConfig* record = ResidentAdConfigMgr::Instance().GetConfigByLevel(level))
        percent = static_cast<int>(record->profit * 100);
    else
        eng::Log::Error("获取常驻广告配置失败");
    if (restTimeText) restTimeText->SetText(DateUtil::SecToFormatHourStr(static_cast<int>(remain)));
    SetBadge("X" + std::to_string(percent) + "%");
    if (light) light->gameObject().SetActive(true);
}

void ResidentAdButton::OnResidentAdProfitStart() { StartRefresh(); }

void ResidentAdButton::OnResidentAdProfitEnd() {
    StopRefresh();
    UpdateShow();
}

void ResidentAdButton::OnButtonClicked() {
    MainPageAnalytics::MainPageResidentAdButtonClicked();
    if (WindowMgr::instance) WindowMgr::instance->ShowAsync<WindowBase>(WindowPrefabKeyEnum::residentAdWindow, nullptr);
}

void ResidentAdButton::DeleteTween() {
    if (!zoomDTAni) return;
    zoomDTAni->Kill();
    zoomDTAni = nullptr;
    // A pulse can be killed halfway, for example at 1.05, so the size is reset.
    transform().SetLocalScale(eng::Vector3::one());
}

}  // namespace game

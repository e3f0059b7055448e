/*
 * Shows a finished contract with its reward and pays it through BiddingTaskDataHandler, either
 * directly or after an ad. Init fills the widgets and chooses the buttons. Both click handlers
 * share the _acted flag, so one window starts one collection at most, and both close the window.
 */
#include "game/features/events/BiddingWindowGather.h"

#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/BiddingTexts.h"
#include "game/features/events/BiddingZoneMgr.h"
#include "game/features/events/IBubbleEventServices.h"
#include "game/state/handlers/AdDataHandler.h"

namespace game {

void BiddingWindowGather::Init() {
    id = BiddingTexts::SetSignedContract(titleTxt.Get(), introduceTxt.Get(), iconImg.Get(), goldTxt.Get());
    // With an ad allowed today the plain and double buttons show side by side; otherwise the big
    // button stands alone. The plain and big buttons share one handler.
    const bool adAllowed = AdDataHandler::CanWatchAdToday();
    if (gatherBtn) gatherBtn->gameObject().SetActive(adAllowed);
    if (doubleGatherBtn) doubleGatherBtn->gameObject().SetActive(adAllowed);
    if (bigGatherBtn) bigGatherBtn->gameObject().SetActive(!adAllowed);
    for (auto* button : {gatherBtn.Get(), bigGatherBtn.Get()})
        if (button) button->onClick.AddListener(eng::Delegate<>::Method(this, &BiddingWindowGather::OnGatherBtn));
    if (doubleGatherBtn)
        doubleGatherBtn->onClick.AddListener(eng::Delegate<>::Method(this, &BiddingWindowGather::OnDoubleGatherBtn));
    BubbleEventServices::Get().Analytics(BubbleEventsAnalyticsEnum::BiddingTaskAdButtonShow);
}

void BiddingWindowGather::OnGatherBtn() {
    if (_acted) return;
    _acted = true;
    BiddingTaskDataHandler::Instance().Reward(false);
    eng::Vector3 from;
    // If the corner or its bubble is absent, the coins start from the default vector instead.
    if (BiddingZoneMgr::instance && BiddingZoneMgr::instance->bubbleTran)
        from = BiddingZoneMgr::instance->bubbleTran->transform().position();
    BubbleEventServices::Get().PlayFlyCoinToCoinUIEffect(from);
    Close();
}

void BiddingWindowGather::OnDoubleGatherBtn() {
    if (_acted) return;
    _acted = true;
    IBubbleEventServices& services = BubbleEventServices::Get();
    services.Analytics(BubbleEventsAnalyticsEnum::BiddingTaskAdButtonClicked);
    // The window closes right after this call, so the callbacks capture nothing and reach the
    // handler and services through their global access points.
    services.WatchRewardAd(
        IBubbleEventServices::AdBiddingDouble,
        [] {
            if (BiddingTaskDataHandler::Instance().Reward(true)) BubbleEventServices::Get().PlayFlyManyCoinEffect();
        },
        [] {
            // A failed ad still pays the plain reward. When nothing was paid, the log line, toast
            // and coin effect are skipped too.
            if (!BiddingTaskDataHandler::Instance().Reward(false)) return;
            LogUtil::LogErr("广告播放失败");
            if (WindowMgr::instance) WindowMgr::instance->ShowToast(LocalizationMgr::GetAdFailText(), 1);
            BubbleEventServices::Get().PlayFlyManyCoinEffect();
        });
    Close();
}

}  // namespace game

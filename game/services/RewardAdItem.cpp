/*
 * Turns the SDK's reports on one rewarded ad into cache updates and the outcome of a show. Create
 * builds the item, subscribes and starts the load; HandOver then moves each report to a handler on
 * the main thread. Load reports go to RewardAdCacheMgr. The end of a show tells the cache first,
 * then takes the stored callbacks and runs one of them.
 */
#include "game/services/RewardAdItem.h"

#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/services/RewardAdCacheMgr.h"

namespace game {
namespace {

using Handler = void (RewardAdItem::*)();

// Runs on the SDK's thread: hands the handler, with the item, to the main thread.
void HandOver(const std::weak_ptr<RewardAdItem>& weak, Handler handler) {
    // The SDK callbacks hold the item weakly, because the item owns the ad that stores them and a
    // strong capture would form a cycle. A report for an item already gone is dropped.
    std::shared_ptr<RewardAdItem> item = weak.lock();
    if (!item) return;
    TimeMgr::HandleInMainThread([item = std::move(item), handler] { ((*item).*handler)(); });
}

}  // namespace

std::shared_ptr<RewardAdItem> RewardAdItem::Create(const std::string& adUnitId) {
    auto item = std::make_shared<RewardAdItem>(adUnitId);
    // Must follow make_shared, since weak_from_this is empty until a shared_ptr owns the item, and
    // precede Load, so no load report arrives unsubscribed.
    item->Subscribe();
    item->rewardedAd->Load();
    return item;
}

RewardAdItem::RewardAdItem(const std::string& adUnitId) : rewardedAd(std::make_unique<eng::RewardedAd>(adUnitId)) {}

void RewardAdItem::Subscribe() {
    std::weak_ptr<RewardAdItem> weak = weak_from_this();
    eng::RewardedAd::Callbacks callbacks;
    callbacks.loaded = [weak] { HandOver(weak, &RewardAdItem::HandleRewardedAdLoaded); };
    callbacks.failedToLoad = [weak](const std::string&) { HandOver(weak, &RewardAdItem::HandleRewardedAdFailedToLoad); };
    callbacks.opening = [weak] { HandOver(weak, &RewardAdItem::HandleRewardedAdOpening); };
    callbacks.failedToShow = [weak](const std::string&) { HandOver(weak, &RewardAdItem::HandleRewardedAdFailedToShow); };
    // The flag is set on the SDK's thread, before the closing report is handed over.
    callbacks.earnedReward = [weak] {
        if (std::shared_ptr<RewardAdItem> item = weak.lock()) item->canGetReward.store(true);
        HandOver(weak, &RewardAdItem::HandleUserEarnedReward);
    };
    callbacks.closed = [weak] { HandOver(weak, &RewardAdItem::HandleRewardedAdClosed); };
    rewardedAd->SetCallbacks(std::move(callbacks));
}

void RewardAdItem::ShowRewardAd(Action succCallback, Action failCallback) {
    succ = std::move(succCallback);
    fail = std::move(failCallback);
    if (rewardedAd->IsLoaded()) {
        showing = true;
        rewardedAd->Show();
        return;
    }
    // The callbacks are moved out before `fail` runs, so it may start another show without its new
    // callbacks being cleared afterwards.
    Action s, f;
    TakeCallbacks(s, f);
    if (f) f();
}

void RewardAdItem::TakeCallbacks(Action& succOut, Action& failOut) {
    succOut = std::move(succ);
    failOut = std::move(fail);
    // A moved-from std::function has an unspecified value, so both are emptied explicitly.
    succ = nullptr;
    fail = nullptr;
    showing = false;
}

void RewardAdItem::HandleRewardedAdLoaded() {
    LogUtil::Log("获取广告成功");
    RewardAdCacheMgr::Instance().OnAdLoaded(shared_from_this());
}

void RewardAdItem::HandleRewardedAdFailedToLoad() {
    LogUtil::Log("获取广告失败");
    RewardAdCacheMgr::Instance().OnAdLoadFail(shared_from_this());
}

void RewardAdItem::HandleRewardedAdOpening() { LogUtil::Log("广告打开"); }

void RewardAdItem::HandleUserEarnedReward() { LogUtil::Log("广告获取奖励"); }

void RewardAdItem::HandleRewardedAdFailedToShow() {
    LogUtil::Log("广告展示失败");
    RewardAdCacheMgr::Instance().OnAdComplete(shared_from_this());
    Action s, f;
    TakeCallbacks(s, f);
    if (f) f();
}

void RewardAdItem::HandleRewardedAdClosed() {
    LogUtil::Log("广告关闭");
    RewardAdCacheMgr::Instance().OnAdComplete(shared_from_this());
    Action s, f;
    TakeCallbacks(s, f);
    // Closing alone does not decide the outcome: a reward earned before closing gives `succ`,
    // closing without one gives `fail`.
    Action& outcome = canGetReward.load() ? s : f;
    if (outcome) outcome();
}

}  // namespace game

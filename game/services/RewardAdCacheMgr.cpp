/*
 * Keeps a small stock of rewarded ads ready to show. Once the ad SDK reports that it is
 * initialised, a repeating timer drops ads that are no longer loaded and requests one more while
 * the stock is below its limit. An item starts in the loading list, moves to the loaded list
 * through OnAdLoaded, and leaves on failure or completion. The lists have no lock, so they must be
 * used from the main thread.
 */
#include "game/services/RewardAdCacheMgr.h"

#include <algorithm>

#include "engine/bridge/RewardedAds.h"
#include "engine/core/Singleton.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/services/AdConfig.h"
#include "game/services/RewardAdItem.h"

namespace game {
namespace {

using ItemList = std::vector<std::shared_ptr<RewardAdItem>>;

// Returns whether the item was there, which lets the callers ignore events for items they no
// longer hold.
bool Remove(ItemList& list, const std::shared_ptr<RewardAdItem>& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

RewardAdCacheMgr& RewardAdCacheMgr::Instance() {
    return eng::SingletonInstance<RewardAdCacheMgr>();
}

void RewardAdCacheMgr::Init() {
    if (initRequested_) return;
    initRequested_ = true;
    // The SDK may report from any thread; the timer lists belong to the main thread.
    eng::RewardedAds::Instance().Initialize(
        [] { TimeMgr::HandleInMainThread([] { Instance().OnSdkInitialised(); }); });
}

void RewardAdCacheMgr::OnSdkInitialised() {
    // A second report from the SDK must not start another timer, which would double the rate of
    // requests.
    if (timer_) return;
    TimeMgr* time = TimeMgr::instance;
    if (!time) {
        LogUtil::LogErr("no TimeMgr to top up the ad cache with");
        return;
    }
    timer_ = time->IntervalByTimer(kTopUpSeconds, [] { Instance().TryLoadOneAd(); });
}

void RewardAdCacheMgr::LogCounts(const char* pattern) const {
    LogUtil::Log(StrUtil::ReplacePlaceHolders(
        pattern, {std::to_string(rewardAdList.size()), std::to_string(loadingRewardAdList.size())}));
}

void RewardAdCacheMgr::TryLoadOneAd() {
    DropUnloadedAds();
    // Only loaded ads are compared with the limit; those still loading do not count.
    if (rewardAdList.size() < kMaxLoadedAds) {
        LoadOneAd();
        return;
    }
    // Said every 5 s while the cache is full: the line is put together in a kept buffer.
    fullLine_.assign("当前缓存的广告>3，数量:");
    fullLine_ += std::to_string(rewardAdList.size());
    LogUtil::Log(fullLine_);
}

void RewardAdCacheMgr::LoadOneAd() {
    loadingRewardAdList.push_back(RewardAdItem::Create(AdConfig::adUnitId));
}

bool RewardAdCacheMgr::IsShowingAd() const {
    return std::any_of(rewardAdList.begin(), rewardAdList.end(), [](const auto& item) { return item->IsShowing(); });
}

void RewardAdCacheMgr::DropUnloadedAds() {
    for (size_t i = 0; i < rewardAdList.size();) {
        const auto& item = rewardAdList[i];
        // An ad on screen stays even if it no longer counts as loaded, so that IsShowingAd keeps
        // seeing it.
        if (item->IsShowing() || item->IsLoaded()) {
            ++i;
            continue;
        }
        // The next item slides into this index, so the index does not advance after an erase.
        rewardAdList.erase(rewardAdList.begin() + static_cast<std::ptrdiff_t>(i));
        LogCounts("cached ad no longer loaded, dropped; loaded {0}, loading {1}");
    }
}

void RewardAdCacheMgr::TryShowAd(Action succ, Action fail) {
    if (IsShowingAd()) {
        LogUtil::LogWarn("an ad is already showing; request refused");
        if (fail) fail();
        return;
    }
    // Ads can lapse between two timer ticks, so the list is checked again right before one is
    // picked.
    DropUnloadedAds();
    if (rewardAdList.empty()) {
        if (fail) fail();
        return;
    }
    // The copied pointer keeps the item alive through the call even if it is removed from the list
    // meanwhile. The item is not taken out here; OnAdComplete does that.
    std::shared_ptr<RewardAdItem> oldest = rewardAdList.front();
    oldest->ShowRewardAd(std::move(succ), std::move(fail));
}

void RewardAdCacheMgr::OnAdLoaded(const std::shared_ptr<RewardAdItem>& item) {
    // An item that is not in the loading list is ignored, so a repeated event cannot add the same
    // ad twice.
    if (!Remove(loadingRewardAdList, item)) return;
    rewardAdList.push_back(item);
    LogCounts("广告加载成功, 可用广告{0}, 加载中广告{1}");
}

void RewardAdCacheMgr::OnAdLoadFail(const std::shared_ptr<RewardAdItem>& item) {
    if (!Remove(loadingRewardAdList, item)) return;
    LogCounts("广告加载失败, 可用广告{0}, 加载中广告{1}");
}

void RewardAdCacheMgr::OnAdComplete(const std::shared_ptr<RewardAdItem>& item) {
    const bool wasCached = Remove(rewardAdList, item);
    // The loading list is searched first in the condition, so the item is removed from both lists
    // even when it was cached; the counts are logged only if something was removed.
    if (Remove(loadingRewardAdList, item) || wasCached) LogCounts("广告完成, 可用广告{0}, 加载中广告{1}");
}

}  // namespace game

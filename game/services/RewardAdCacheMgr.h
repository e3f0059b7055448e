#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class IntervalTimer;
class RewardAdItem;

// A small cache of preloaded rewarded ads. Once the ads SDK has initialised, every 5 s of scaled time one more ad
// is requested while fewer than 3 are loaded (requests still loading do not count); the ad that finished loading
// first is shown first. A cached ad the SDK no longer reports loaded is dropped when a show or a top-up meets it.
// Main thread only.
class RewardAdCacheMgr {
public:
    using Action = std::function<void()>;
    static constexpr size_t kMaxLoadedAds = 3;
    static constexpr float kTopUpSeconds = 5;

    std::vector<std::shared_ptr<RewardAdItem>> rewardAdList;         // loaded, oldest first
    std::vector<std::shared_ptr<RewardAdItem>> loadingRewardAdList;  // requested, not yet loaded or failed

    static RewardAdCacheMgr& Instance();

    // Initialises the ads SDK once; its completion starts the top-up timer on the main thread.
    void Init();
    bool IsToppingUp() const { return timer_ != nullptr; }

    void TryLoadOneAd();
    void LoadOneAd();
    // Shows the oldest loaded ad; `fail` at once when none is loaded or another ad is being shown.
    void TryShowAd(Action succ, Action fail);

    void OnAdLoaded(const std::shared_ptr<RewardAdItem>& item);
    void OnAdLoadFail(const std::shared_ptr<RewardAdItem>& item);
    void OnAdComplete(const std::shared_ptr<RewardAdItem>& item);

private:
    void OnSdkInitialised();
    void DropUnloadedAds();
    bool IsShowingAd() const;
    void LogCounts(const char* pattern) const;

    bool initRequested_ = false;
    std::string fullLine_;
    std::shared_ptr<IntervalTimer> timer_;
};

}  // namespace game

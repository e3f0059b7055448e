#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

// One rewarded video ad of the ads stand-in (RewardedAds). Its callbacks arrive on the SDK's worker thread, never
// on the caller's; hand them to the main thread (MainThreadQueue) before touching game state. No callback runs
// after the ad is destroyed. Outcome and timings are those of RewardedAds when Load is called.
class RewardedAd {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const std::string& error)> failedToShow;
        std::function<void()> earnedReward;
        std::function<void()> closed;
    };

    explicit RewardedAd(std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    const std::string& AdUnitId() const { return adUnitId_; }
    void SetCallbacks(Callbacks callbacks);

    // Ignored while a load or a show is under way.
    void Load();
    bool IsLoaded() const;
    // Shows a loaded ad once; otherwise "failed to show" follows.
    void Show();

    struct Shared;

private:
    std::string adUnitId_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace eng

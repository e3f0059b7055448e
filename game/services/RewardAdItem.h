#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/bridge/RewardedAd.h"

namespace game {

// One requested rewarded ad. The SDK's callbacks arrive on its own thread; each one only hands its handler to the
// main thread, and that hand-over holds the item, so an item dropped from the cache meanwhile stays alive until
// its handler has run. The handlers, the callbacks of a show and the cache are touched on the main thread only.
class RewardAdItem : public std::enable_shared_from_this<RewardAdItem> {
public:
    using Action = std::function<void()>;

    // The ad for `adUnitId`, its callbacks subscribed and its load started.
    static std::shared_ptr<RewardAdItem> Create(const std::string& adUnitId);
    explicit RewardAdItem(const std::string& adUnitId);

    bool IsLoaded() const { return rewardedAd->IsLoaded(); }
    // Between a show and the SDK's report that it closed or failed to show.
    bool IsShowing() const { return showing; }
    bool CanGetReward() const { return canGetReward.load(); }

    // Keeps both callbacks for the outcome and shows the ad; `fail` at once when it is not loaded.
    void ShowRewardAd(Action succ, Action fail);

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad();
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

private:
    void Subscribe();
    // Takes both callbacks, so a late or repeated report of the SDK finds none.
    void TakeCallbacks(Action& succOut, Action& failOut);

    std::unique_ptr<eng::RewardedAd> rewardedAd;
    Action succ;
    Action fail;
    bool showing = false;
    std::atomic<bool> canGetReward{false};
};

}  // namespace game

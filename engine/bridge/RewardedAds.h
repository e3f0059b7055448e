#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/bridge/AdOutcome.h"
#include "engine/bridge/AdTimings.h"
#include "engine/bridge/TimedWorker.h"

namespace eng {

// Desktop stand-in for the rewarded video ads SDK as a whole: initialisation, the scripted outcome and timings of
// its ads (RewardedAd), the worker thread their callbacks arrive on, and the time left of an ad being shown.
// The outcome starts from the environment variable SNOWFIELD_ADS:
//   "ok" (default), "load_fail", "show_fail", "no_reward" (closed before the reward), "expire".
class RewardedAds {
public:
    static RewardedAds& Instance();
    RewardedAds();

    // The completion runs on the main thread, through MainThreadQueue.
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const;

    void SetOutcome(AdOutcome outcome);
    AdOutcome Outcome() const;
    // A SNOWFIELD_ADS value; nullopt for an unknown one.
    static std::optional<AdOutcome> ParseOutcome(const std::string& text);

    void SetTimings(const AdTimings& timings);
    AdTimings Timings() const;

    // Seconds until the ad being shown closes, for drawing a countdown; nullopt when none is showing.
    std::optional<double> ShowingSecondsLeft() const;

    // Measures the delays on a clock the caller advances from `now` on (simulated time, for headless runs and
    // tests); AdvanceClock returns once every callback due by then has been delivered on the worker thread.
    void FollowClock(double now);
    void AdvanceClock(double now);

    // For RewardedAd; callable from any thread.
    void Schedule(double delaySeconds, std::function<void()> action);
    void BeginShowing(const void* ad, double seconds);
    void EndShowing(const void* ad);

private:
    mutable std::mutex mutex_;
    bool initialized_ = false;
    AdOutcome outcome_ = AdOutcome::Ok;
    AdTimings timings_;
    std::map<const void*, double> showingUntil_;  // on the worker's clock
    TimedWorker worker_;  // last: stops before the rest goes, so no callback outlives this object
};

}  // namespace eng

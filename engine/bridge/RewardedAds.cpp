/*
 * Holds what the ads share: the scripted outcome and timings, the worker that runs their delayed
 * actions, and the time each ad on show will close. mutex_ guards the settings and the showing
 * times, while TimedWorker does its own locking. Some methods take the worker's lock while holding
 * mutex_; this cannot deadlock, because the worker runs actions with its own lock released.
 */
#include "engine/bridge/RewardedAds.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Singleton.h"

namespace eng {

RewardedAds& RewardedAds::Instance() {
    return SingletonInstance<RewardedAds>();
}

RewardedAds::RewardedAds() {
    const char* env = std::getenv("SNOWFIELD_ADS");
    // Unset and empty both keep the default, Ok, without a warning.
    if (!env || !*env) return;
    if (auto outcome = ParseOutcome(env))
        outcome_ = *outcome;
    else
        Log::Warning(std::string("ads: unknown SNOWFIELD_ADS \"") + env +
                     "\" (ok, load_fail, show_fail, no_reward, expire); using ok");
}

std::optional<AdOutcome> RewardedAds::ParseOutcome(const std::string& text) {
    static const std::map<std::string, AdOutcome> names = {
        {"ok", AdOutcome::Ok},
        {"load_fail", AdOutcome::LoadFails},
        {"show_fail", AdOutcome::ShowFails},
        {"no_reward", AdOutcome::ClosedBeforeReward},
        {"expire", AdOutcome::Expires},
    };
    // The match is exact, including case.
    auto it = names.find(text);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

void RewardedAds::Initialize(std::function<void()> onComplete) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        initialized_ = true;
    }
    // Posted after the flag is set, so IsInitialized is already true when the completion runs. An
    // empty function is not posted.
    if (onComplete) MainThreadQueue::Post(std::move(onComplete));
}

bool RewardedAds::IsInitialized() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return initialized_;
}

void RewardedAds::SetOutcome(AdOutcome outcome) {
    std::lock_guard<std::mutex> lock(mutex_);
    outcome_ = outcome;
}

AdOutcome RewardedAds::Outcome() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return outcome_;
}

void RewardedAds::SetTimings(const AdTimings& timings) {
    std::lock_guard<std::mutex> lock(mutex_);
    timings_ = timings;
}

AdTimings RewardedAds::Timings() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return timings_;
}

std::optional<double> RewardedAds::ShowingSecondsLeft() const {
    std::lock_guard<std::mutex> lock(mutex_);
    const double now = worker_.Now();
    std::optional<double> left;
    // The ad that closes last counts: at 10, ads ending at 11 and 13.5 give 3.5. An entry past its
    // time is skipped even if EndShowing has not run yet.
    for (const auto& [ad, until] : showingUntil_)
        if (until > now) left = std::max(left.value_or(0.0), until - now);
    return left;
}

void RewardedAds::Schedule(double delaySeconds, std::function<void()> action) {
    worker_.Schedule(delaySeconds, std::move(action));
}

void RewardedAds::FollowClock(double now) { worker_.FollowClock(now); }

// Called without mutex_, since it waits for actions such as an ad's close, which take mutex_ in
// EndShowing.
void RewardedAds::AdvanceClock(double now) { worker_.AdvanceClock(now); }

void RewardedAds::BeginShowing(const void* ad, double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Kept as an end time, so the seconds left follow from the worker's clock with no updates.
    showingUntil_[ad] = worker_.Now() + seconds;
}

void RewardedAds::EndShowing(const void* ad) {
    std::lock_guard<std::mutex> lock(mutex_);
    showingUntil_.erase(ad);
}

}  // namespace eng

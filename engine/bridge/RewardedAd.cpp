/*
 * Plays out an ad's life as delayed actions on the RewardedAds worker, which change the state and
 * then fire the callbacks. Load copies the outcome and timings in force, and Show works from those
 * copies. The usual path is Idle, Loading, Loaded, Showing, Done; a failed load or an expiry leads
 * back to Idle. stateMutex guards the state and callbackMutex the callbacks. Callbacks run with
 * stateMutex released, so they may call Load, Show or IsLoaded.
 */
#include "engine/bridge/RewardedAd.h"

#include <mutex>

#include "engine/bridge/RewardedAds.h"

namespace eng {

// State shared with the scheduled callbacks, which may outlive the ad object.
struct RewardedAd::Shared {
    enum class State { Idle, Loading, Loaded, Showing, Done };

    RewardedAds* sdk = nullptr;
    mutable std::mutex stateMutex;
    State state = State::Idle;
    // Counts loads, so an expiry timer can tell whether the ad it was set for has since been
    // replaced.
    int loadGeneration = 0;
    AdOutcome outcome = AdOutcome::Ok;
    AdTimings timings;

    // Recursive: a callback may set callbacks or destroy the ad on the worker thread.
    std::recursive_mutex callbackMutex;
    Callbacks callbacks;
    bool destroyed = false;

    template <class Fn>
    void Fire(Fn&& call) {
        // Held while the callback runs: a destructor on another thread waits for it to return, and
        // later calls find destroyed set.
        std::lock_guard<std::recursive_mutex> lock(callbackMutex);
        if (!destroyed) call(callbacks);
    }

    void SetState(State next) {
        std::lock_guard<std::mutex> lock(stateMutex);
        state = next;
    }
};

namespace {

using Shared = RewardedAd::Shared;
using Callbacks = RewardedAd::Callbacks;

void FinishLoad(const std::shared_ptr<Shared>& shared, int generation, AdOutcome outcome, double expireSeconds) {
    if (outcome == AdOutcome::LoadFails) {
        // Set before the callback fires, so failedToLoad can call Load again at once.
        shared->SetState(Shared::State::Idle);
        shared->Fire([](Callbacks& c) {
            if (c.failedToLoad) c.failedToLoad("no ad to show");
        });
        return;
    }
    shared->SetState(Shared::State::Loaded);
    shared->Fire([](Callbacks& c) {
        if (c.loaded) c.loaded();
    });
    if (outcome != AdOutcome::Expires) return;
    // Counted from when the loaded callback returns. The timer does nothing if the ad has been
    // shown by then, or loaded again under a higher generation.
    shared->sdk->Schedule(expireSeconds, [shared, generation] {
        std::lock_guard<std::mutex> lock(shared->stateMutex);
        if (shared->loadGeneration == generation && shared->state == Shared::State::Loaded)
            shared->state = Shared::State::Idle;
    });
}

// Leaves the state alone, so a Show during a load reports failure while the load goes on.
void ScheduleFailedToShow(const std::shared_ptr<Shared>& shared, double delay, const std::string& error) {
    shared->sdk->Schedule(delay, [shared, error] {
        shared->Fire([&](Callbacks& c) {
            if (c.failedToShow) c.failedToShow(error);
        });
    });
}

void ScheduleClose(const std::shared_ptr<Shared>& shared, double delay) {
    shared->sdk->Schedule(delay, [shared] {
        // The state and the countdown are settled before closed fires, so its handler can load the
        // next ad straight away.
        shared->SetState(Shared::State::Done);
        shared->sdk->EndShowing(shared.get());
        shared->Fire([](Callbacks& c) {
            if (c.closed) c.closed();
        });
    });
}

}  // namespace

RewardedAd::RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)), shared_(std::make_shared<Shared>()) {
    shared_->sdk = &RewardedAds::Instance();
}

// Actions already scheduled hold their own reference to Shared and still run, so an ad destroyed
// while showing still ends its countdown. They just fire no callbacks.
RewardedAd::~RewardedAd() {
    std::lock_guard<std::recursive_mutex> lock(shared_->callbackMutex);
    shared_->destroyed = true;
}

void RewardedAd::SetCallbacks(Callbacks callbacks) {
    std::lock_guard<std::recursive_mutex> lock(shared_->callbackMutex);
    shared_->callbacks = std::move(callbacks);
}

void RewardedAd::Load() {
    int generation = 0;
    AdOutcome outcome;
    AdTimings timings;
    {
        std::lock_guard<std::mutex> lock(shared_->stateMutex);
        // A Loaded or Done ad may load again; a loaded one then counts as not loaded until the new
        // load finishes.
        if (shared_->state == Shared::State::Loading || shared_->state == Shared::State::Showing) return;
        shared_->state = Shared::State::Loading;
        shared_->outcome = shared_->sdk->Outcome();
        shared_->timings = shared_->sdk->Timings();
        generation = ++shared_->loadGeneration;
        outcome = shared_->outcome;
        timings = shared_->timings;
    }
    std::shared_ptr<Shared> shared = shared_;
    shared_->sdk->Schedule(timings.load, [shared, generation, outcome, expire = timings.expire] {
        FinishLoad(shared, generation, outcome, expire);
    });
}

bool RewardedAd::IsLoaded() const {
    std::lock_guard<std::mutex> lock(shared_->stateMutex);
    return shared_->state == Shared::State::Loaded;
}

void RewardedAd::Show() {
    std::unique_lock<std::mutex> lock(shared_->stateMutex);
    const AdTimings t = shared_->timings;
    if (shared_->state != Shared::State::Loaded) {
        lock.unlock();
        // An ad that was never loaded uses the AdTimings defaults, so the failure arrives after
        // 0.2 s.
        ScheduleFailedToShow(shared_, t.open, "ad is not loaded");
        return;
    }
    if (shared_->outcome == AdOutcome::ShowFails) {
        // The failed show uses the ad up: another Show reports "ad is not loaded" until a new Load
        // succeeds.
        shared_->state = Shared::State::Done;
        lock.unlock();
        ScheduleFailedToShow(shared_, t.open, "ad failed to show");
        return;
    }
    shared_->state = Shared::State::Showing;
    const bool rewarded = shared_->outcome != AdOutcome::ClosedBeforeReward;
    lock.unlock();

    std::shared_ptr<Shared> shared = shared_;
    // With the default timings the ad opens at 0.2 s, rewards at 3.2 s and closes at 3.5 s.
    // Without a reward it closes at 0.2 + 1.5 = 1.7 s.
    const double closeAt = rewarded ? t.open + t.watch + t.close : t.open + t.watch / 2;
    // Comes before the close is scheduled; with very short timings EndShowing could otherwise run
    // first and leave the entry behind.
    shared->sdk->BeginShowing(shared.get(), closeAt);
    shared->sdk->Schedule(t.open, [shared] {
        shared->Fire([](Callbacks& c) {
            if (c.opening) c.opening();
        });
    });
    if (rewarded)
        shared->sdk->Schedule(t.open + t.watch, [shared] {
            shared->Fire([](Callbacks& c) {
                if (c.earnedReward) c.earnedReward();
            });
        });
    // Scheduled last, so that with zero delays closed still comes after opening and the reward.
    ScheduleClose(shared, closeAt);
}

}  // namespace eng

/*
 * Runs simulated rewarded ads with short delays and checks which callbacks arrive, in what order
 * and on which thread. Ad callbacks come from worker threads, so a locked Recorder stores each
 * name with its thread id and lets a test wait for a number of events. Work meant for the main
 * thread is posted to MainThreadQueue and runs when the test calls Drain. Timings are set on the
 * RewardedAds singleton before an ad is loaded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/bridge/RewardedAd.h"
#include "engine/bridge/RewardedAds.h"
#include "engine/core/MainThreadQueue.h"

namespace {

using namespace std::chrono_literals;

// Callback names with the thread each arrived on.
class Recorder {
public:
    void Add(const std::string& name) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            events_.emplace_back(name, std::this_thread::get_id());
        }
        // Notified after the lock is released, so a woken waiter does not run straight into a held
        // mutex.
        changed_.notify_all();
    }
    bool WaitFor(size_t count, std::chrono::milliseconds limit = 10s) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is tested under the lock before any waiting, so events that arrived
        // earlier count and spurious wake-ups do not. The result is false when the limit passes
        // with too few events; extra ones still give true.
        return changed_.wait_for(lock, limit, [&] { return events_.size() >= count; });
    }
    std::vector<std::string> Names() const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> names;
        for (const auto& e : events_) names.push_back(e.first);
        return names;
    }
    // Also true when nothing was recorded, so it says something only beside a check of the count.
    // The same goes for NoneOn.
    bool AllOn(std::thread::id id) const {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& e : events_)
            if (e.second != id) return false;
        return true;
    }
    bool NoneOn(std::thread::id id) const {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& e : events_)
            if (e.second == id) return false;
        return true;
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<std::string, std::thread::id>> events_;
};

// The lambdas are matched to the fields of Callbacks by position, so their order matters. They
// hold the recorder by reference, and it has to outlive the ad.
eng::RewardedAd::Callbacks RecordTo(Recorder& r) {
    return {
        [&r] { r.Add("loaded"); },       [&r](const std::string&) { r.Add("failedToLoad"); },
        [&r] { r.Add("opening"); },      [&r](const std::string&) { r.Add("failedToShow"); },
        [&r] { r.Add("earnedReward"); }, [&r] { r.Add("closed"); },
    };
}

void UseShortTimings() {
    eng::AdTimings t;
    t.load = 0.01;
    t.open = 0.01;
    t.watch = 0.03;
    t.close = 0.01;
    // Well under the 150 ms that the expiry case sleeps, so the ad has lapsed by then.
    t.expire = 0.05;
    eng::RewardedAds::Instance().SetTimings(t);
}

// The names expected after Load and, separately, after Show; the full sequence is one followed by
// the other.
struct Script {
    eng::AdOutcome outcome;
    std::vector<std::string> load;
    std::vector<std::string> show;
};

TEST(RewardedAd, EachScriptedOutcomeGivesItsCallbacksInOrderOnAWorkerThread) {
    const std::vector<Script> scripts = {
        {eng::AdOutcome::Ok, {"loaded"}, {"opening", "earnedReward", "closed"}},
        {eng::AdOutcome::LoadFails, {"failedToLoad"}, {"failedToShow"}},
        {eng::AdOutcome::ShowFails, {"loaded"}, {"failedToShow"}},
        {eng::AdOutcome::ClosedBeforeReward, {"loaded"}, {"opening", "closed"}},
        {eng::AdOutcome::Expires, {"loaded"}, {"failedToShow"}},
    };
    UseShortTimings();
    for (const auto& script : scripts) {
        SCOPED_TRACE(static_cast<int>(script.outcome));
        eng::RewardedAds::Instance().SetOutcome(script.outcome);
        // Declared before the ad, so it is destroyed after it and the callbacks keep a live
        // target.
        Recorder rec;
        eng::RewardedAd ad("unit");
        ad.SetCallbacks(RecordTo(rec));
        ad.Load();
        ASSERT_TRUE(rec.WaitFor(script.load.size()));
        EXPECT_EQ(ad.IsLoaded(), script.load[0] == "loaded");
        if (script.outcome == eng::AdOutcome::Expires) {
            std::this_thread::sleep_for(150ms);
            EXPECT_FALSE(ad.IsLoaded());
        }
        // Called even when the load failed or the ad expired: Show then has to answer with
        // failedToShow and not stay silent.
        ad.Show();
        std::vector<std::string> expected = script.load;
        expected.insert(expected.end(), script.show.begin(), script.show.end());
        ASSERT_TRUE(rec.WaitFor(expected.size()));
        std::this_thread::sleep_for(50ms);  // nothing more may follow
        EXPECT_EQ(rec.Names(), expected);
        EXPECT_TRUE(rec.NoneOn(std::this_thread::get_id()));
        // Whatever the outcome, a show leaves the ad unloaded.
        EXPECT_FALSE(ad.IsLoaded());
    }
}

TEST(RewardedAd, CallbacksHandedOverReachTheMainThreadNoneLost) {
    UseShortTimings();
    Recorder onMain;
    std::vector<std::unique_ptr<eng::RewardedAd>> ads;
    auto handOver = [&onMain](const char* name) {
        // Both lambdas copy the pointer, which stays valid because the names are string literals.
        return [&onMain, name] { eng::MainThreadQueue::Post([&onMain, name] { onMain.Add(name); }); };
    };
    const size_t count = 20;
    for (size_t i = 0; i < count; ++i) {
        auto ad = std::make_unique<eng::RewardedAd>("unit");
        eng::RewardedAd* raw = ad.get();
        // The loaded callback only posts, so Show runs on the main thread during Drain. The raw
        // pointer stays good because moving the unique_ptr into the vector does not move the ad.
        // Both failure callbacks are left null.
        ad->SetCallbacks({[raw, &onMain] {
                              eng::MainThreadQueue::Post([raw, &onMain] {
                                  onMain.Add("loaded");
                                  raw->Show();
                              });
                          },
                          nullptr, handOver("opening"), nullptr, handOver("earnedReward"), handOver("closed")});
        ad->Load();
        ads.push_back(std::move(ad));
    }
    // 20 ads with four callbacks each make 80 events. The deadline turns a lost callback into a
    // failed count where the loop would otherwise never end.
    auto end = std::chrono::steady_clock::now() + 20s;
    while (onMain.Names().size() < count * 4 && std::chrono::steady_clock::now() < end) {
        eng::MainThreadQueue::Drain();
        std::this_thread::sleep_for(1ms);
    }
    auto names = onMain.Names();
    ASSERT_EQ(names.size(), count * 4);
    EXPECT_TRUE(onMain.AllOn(std::this_thread::get_id()));
    for (const char* n : {"loaded", "opening", "earnedReward", "closed"})
        EXPECT_EQ(std::count(names.begin(), names.end(), n), static_cast<long>(count)) << n;
}

TEST(RewardedAd, InitialisationCompletesOnTheMainThread) {
    std::thread::id ranOn;
    eng::RewardedAds::Instance().Initialize([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_TRUE(eng::RewardedAds::Instance().IsInitialized());
    // A default id belongs to no thread, so equality means the completion has not run yet,
    // although IsInitialized is already true.
    EXPECT_EQ(ranOn, std::thread::id()) << "completion ran inside Initialize";
    eng::MainThreadQueue::Drain();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RewardedAd, ShowingExposesTheSecondsLeftUntilClosed) {
    eng::AdTimings t;
    t.load = 0.01;
    t.open = 0.05;
    t.watch = 0.5;
    t.close = 0.05;
    eng::RewardedAds::Instance().SetTimings(t);
    Recorder rec;
    eng::RewardedAd ad("unit");
    ad.SetCallbacks(RecordTo(rec));
    ad.Load();
    ASSERT_TRUE(rec.WaitFor(1));
    EXPECT_FALSE(eng::RewardedAds::Instance().ShowingSecondsLeft());
    ad.Show();
    auto left = eng::RewardedAds::Instance().ShowingSecondsLeft();
    ASSERT_TRUE(left);
    EXPECT_GT(*left, 0.0);
    // The upper bound is the sum of the show timings: 0.05 + 0.5 + 0.05.
    EXPECT_LE(*left, 0.6);
    // The fourth event is closed, and by the time it arrives the seconds left must already be
    // gone.
    ASSERT_TRUE(rec.WaitFor(4));
    EXPECT_FALSE(eng::RewardedAds::Instance().ShowingSecondsLeft());
}

TEST(RewardedAd, ADestroyedAdGetsNoMoreCallbacks) {
    UseShortTimings();
    Recorder rec;
    {
        eng::RewardedAd ad("unit");
        ad.SetCallbacks(RecordTo(rec));
        ad.Load();
    }
    // The load would finish after 10 ms, so 100 ms without an event shows that destruction cut off
    // the pending callback.
    EXPECT_FALSE(rec.WaitFor(1, 100ms));
}

TEST(RewardedAd, OutcomeNamesOfTheEnvironmentVariable) {
    EXPECT_EQ(eng::RewardedAds::ParseOutcome("ok"), eng::AdOutcome::Ok);
    EXPECT_EQ(eng::RewardedAds::ParseOutcome("load_fail"), eng::AdOutcome::LoadFails);
    EXPECT_EQ(eng::RewardedAds::ParseOutcome("show_fail"), eng::AdOutcome::ShowFails);
    EXPECT_EQ(eng::RewardedAds::ParseOutcome("no_reward"), eng::AdOutcome::ClosedBeforeReward);
    EXPECT_EQ(eng::RewardedAds::ParseOutcome("expire"), eng::AdOutcome::Expires);
    // An unknown name gives no outcome at all, so the caller can tell it from ok.
    EXPECT_EQ(eng::RewardedAds::ParseOutcome("sometimes"), std::nullopt);
}

}  // namespace

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/bridge/TimedWorker.h"

namespace {

// The ads stand-in's worker on a followed clock: what is due runs on the worker thread, and AdvanceClock returns
// only once it has, so a headless frame sees every callback whose time has come.
TEST(SimulatedAdClockTest, AdvancingRunsExactlyWhatIsDueOnTheWorkerAndWaitsForIt) {
    eng::TimedWorker worker;
    worker.FollowClock(100);
    std::vector<int> ran;  // written by the worker, read after AdvanceClock returns
    std::atomic<bool> offMainThread{true};
    const auto main = std::this_thread::get_id();
    const auto note = [&](int id) {
        return [&, id] {
            if (std::this_thread::get_id() == main) offMainThread = false;
            ran.push_back(id);
        };
    };
    worker.Schedule(2, note(2));
    worker.Schedule(1, [&, note] {
        note(1)();
        worker.Schedule(0, note(10));  // due at once: runs within the same advance
    });

    worker.AdvanceClock(100.5);
    EXPECT_TRUE(ran.empty());
    worker.AdvanceClock(101);
    EXPECT_EQ(ran, (std::vector<int>{1, 10}));
    worker.AdvanceClock(99);  // the clock never goes back
    worker.AdvanceClock(102);
    EXPECT_EQ(ran, (std::vector<int>{1, 10, 2}));
    EXPECT_TRUE(offMainThread);
    EXPECT_DOUBLE_EQ(worker.Now(), 102);
}

TEST(SimulatedAdClockTest, WhatWasWaitingInRealTimeKeepsItsRemainingDelay) {
    eng::TimedWorker worker;
    std::atomic<int> ran{0};
    worker.Schedule(30, [&] { ++ran; });
    worker.FollowClock(0);
    worker.AdvanceClock(29);
    EXPECT_EQ(ran.load(), 0);
    worker.AdvanceClock(30.5);
    EXPECT_EQ(ran.load(), 1);
}

}  // namespace

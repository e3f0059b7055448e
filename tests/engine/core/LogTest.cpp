/*
 * Exercises three process-wide engine services through their static calls: log listeners,
 * callbacks handed from one thread to another, and singletons that start over after a reset. As
 * their state outlives a test, listeners and queued callbacks that point at test locals are
 * removed or run before the test returns.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Singleton.h"

namespace {

TEST(Log, ListenersGetLinesWhenOutputIsOff) {
    eng::Log::SetOutputEnabled(false);
    std::vector<std::pair<std::string, eng::LogLevel>> seen;
    int token = eng::Log::AddListener(
        [&](const std::string& text, const std::string&, eng::LogLevel level) { seen.emplace_back(text, level); });
    eng::Log::Info("a");
    eng::Log::Error("b");
    // The listener holds seen by reference, so it must go before seen does; "c" then reaches
    // nobody and the count stays at 2.
    eng::Log::RemoveListener(token);
    eng::Log::Info("c");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first, "b");
    EXPECT_EQ(seen[1].second, eng::LogLevel::Error);
}

TEST(MainThreadQueue, TwoHandOversFromAnotherThreadArriveInOrder) {
    std::vector<int> got;
    std::thread worker([&] {
        eng::MainThreadQueue::Post([&] { got.push_back(1); });
        eng::MainThreadQueue::Post([&] { got.push_back(2); });
    });
    worker.join();
    // Posting only queues: the worker has already finished, yet nothing has run until Drain is
    // called here.
    EXPECT_TRUE(got.empty());
    eng::MainThreadQueue::Drain();
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

struct Counter {
    int value = 0;
};

TEST(Registry, ResetAllGivesFreshSingletons) {
    eng::SingletonInstance<Counter>().value = 5;
    eng::Registry::ResetAll();
    EXPECT_EQ(eng::SingletonInstance<Counter>().value, 0);
}

}  // namespace

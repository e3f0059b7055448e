/*
 * Checks how ActionQueue moves from step to step. A step receives a Next callback and the queue
 * goes on when it is called, at once or later from a kept copy; the tests cover steps added on the
 * way, repeated calls and a queue that is gone.
 */
#include <gtest/gtest.h>

#include "game/core/util/ActionQueue.h"

using game::ActionQueue;

namespace {

TEST(ActionQueue, StepsRunInTurnAsEachCallsNext) {
    auto queue = ActionQueue::Create();
    std::vector<int> ran;
    ActionQueue::Next held;
    queue->AddAction([&](ActionQueue::Next next) { ran.push_back(1); next(); });
    queue->AddAction([&](ActionQueue::Next next) { ran.push_back(2); held = next; });
    queue->AddAction([&](ActionQueue::Next next) {
        ran.push_back(3);
        // Added while step 3 is running, before it calls next, so the queue still finds it.
        queue->AddAction([&](ActionQueue::Next n) { ran.push_back(4); n(); });
        next();
    });
    queue->QueueStart();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    held();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(queue->IsFinished());
    queue->QueueStart();
    EXPECT_EQ(ran.size(), 4u) << "a finished queue forgets its steps";
}

TEST(ActionQueue, CallingNextTwiceSkipsAStep) {
    auto queue = ActionQueue::Create();
    std::vector<int> ran;
    ActionQueue::Next held;
    // The copy is kept before next() runs step 2. Step 2 never calls its own Next, so the later
    // held() moves on to step 3.
    queue->AddAction([&](ActionQueue::Next next) { held = next; next(); });
    queue->AddAction([&](ActionQueue::Next) { ran.push_back(2); });
    queue->AddAction([&](ActionQueue::Next) { ran.push_back(3); });
    queue->QueueStart();
    held();
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
}

TEST(ActionQueue, NextAfterTheQueueIsGoneDoesNothing) {
    ActionQueue::Next held;
    bool secondRan = false;
    {
        auto queue = ActionQueue::Create();
        queue->AddAction([&](ActionQueue::Next next) { held = next; });
        queue->AddAction([&](ActionQueue::Next) { secondRan = true; });
        queue->QueueStart();
    }
    // The copy outlives the block that owned the queue; calling it must neither run the second
    // step nor fail.
    held();
    EXPECT_FALSE(secondRan);
}

}  // namespace

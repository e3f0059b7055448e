#include <gtest/gtest.h>

#include "game/park/framework/CommonObjLineUpMgr.h"
#include "tests/zones/ZoneFixture.h"

namespace {

using zonetest::StandInGuest;
using Ys = std::vector<std::vector<float>>;

// Slot i stands at y = i, so a path reads as its slot numbers.
game::CommonObjLineUpMgr Queue(int slots) {
    std::vector<eng::Vector3> pos;
    for (int i = 0; i < slots; ++i) pos.push_back({0, static_cast<float>(i), 0});
    game::CommonObjLineUpMgr queue;
    queue.Init(pos, "TicketOffice");
    return queue;
}

TEST(SlotQueueTest, NewcomersWalkInFromTheTailAndTheSixthOfFiveIsRefused) {
    auto queue = Queue(5);
    std::vector<std::unique_ptr<StandInGuest>> g;
    for (int i = 0; i < 6; ++i) g.push_back(std::make_unique<StandInGuest>(i));
    // A newcomer starts at the tail slot and walks to the first free one. The third guest finds 0
    // and 1 taken, so its path is 4, 3, 2; the fifth stays at 4.
    const Ys expected[] = {{{4, 3, 2, 1, 0}}, {{4, 3, 2, 1}}, {{4, 3, 2}}, {{4, 3}}, {{4}}};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(queue.TryReceivePeople(g[i].get()));
        EXPECT_EQ(g[i]->PathYs(), expected[i]) << i;
        EXPECT_EQ(g[i]->paths.back().tag, "TicketOffice");
    }
    EXPECT_TRUE(queue.IsFull());
    EXPECT_FALSE(queue.TryReceivePeople(g[5].get()));
    // A refused guest is not sent anywhere.
    EXPECT_TRUE(g[5]->paths.empty());
    EXPECT_EQ(queue.GetLinUpPeopleNum(), 5);
}

TEST(SlotQueueTest, ReleasesMoveEveryoneUpInOrder) {
    std::vector<std::unique_ptr<StandInGuest>> g;
    for (int i = 0; i < 3; ++i) g.push_back(std::make_unique<StandInGuest>(i));
    {
        auto queue = Queue(5);
        // The walk in is cleared, so that PathYs later holds only the moves caused by the release.
        for (auto& guest : g) queue.TryReceivePeople(guest.get()), guest->paths.clear();
        EXPECT_EQ(queue.TryReleaseOnePeople(), g[0].get());
        // A move up starts with the slot the guest stands on: from 1 to 0.
        EXPECT_EQ(g[1]->PathYs(), (Ys{{1, 0}}));
        EXPECT_EQ(g[2]->PathYs(), (Ys{{2, 1}}));
        EXPECT_TRUE(g[0]->paths.empty());
    }
    {
        auto queue = Queue(5);
        for (auto& guest : g) queue.TryReceivePeople(guest.get()), guest->paths.clear();
        auto two = queue.TryReleaseTwoPeople();
        ASSERT_TRUE(two);
        EXPECT_EQ((*two)[0], g[0].get());
        EXPECT_EQ((*two)[1], g[1].get());
        // The third guest gets one path for the double release, and it starts at slot 1, not at
        // slot 2 where it stood.
        EXPECT_EQ(g[2]->PathYs(), (Ys{{1, 0}}));
        // With one guest left the pair still comes back, its second half null. Only an empty queue
        // gives no pair at all.
        auto last = queue.TryReleaseTwoPeople();
        ASSERT_TRUE(last);
        EXPECT_EQ((*last)[0], g[2].get());
        EXPECT_EQ((*last)[1], nullptr);
        EXPECT_FALSE(queue.TryReleaseTwoPeople());
        EXPECT_EQ(queue.TryReleaseOnePeople(), nullptr);
    }
}

TEST(SlotQueueTest, AQueueWithoutSlotsIsFullAndAFullQueueGivesItsTailWithAnError) {
    auto none = Queue(0);
    StandInGuest guest(1);
    EXPECT_TRUE(none.IsFull());
    EXPECT_FALSE(none.TryReceivePeople(&guest));

    testutil::LogCapture logs;
    auto one = Queue(2);
    StandInGuest a(1), b(2);
    // The first free slot: 0 when empty, 1 with one guest. Once full, the last slot is given again
    // and an error is logged.
    EXPECT_EQ(one.GetCurFirstLineUpPos().y, 0);
    one.TryReceivePeople(&a);
    EXPECT_EQ(one.GetCurFirstLineUpPos().y, 1);
    one.TryReceivePeople(&b);
    EXPECT_EQ(one.GetCurFirstLineUpPos().y, 1);
    EXPECT_TRUE(logs.Contains("GetCurFirstLineUpPos, but no lineUpPos"));
}

TEST(SlotQueueTest, ADroppedGuestLeavesAGapThatThoseBehindCloseUp) {
    auto queue = Queue(5);
    std::vector<std::unique_ptr<StandInGuest>> g;
    for (int i = 0; i < 3; ++i) g.push_back(std::make_unique<StandInGuest>(i));
    for (auto& guest : g) queue.TryReceivePeople(guest.get()), guest->paths.clear();
    // The guest ahead of the gap stays, the one behind walks from 2 to 1, and the order is kept.
    // Dropping the same guest twice fails the second time.
    EXPECT_TRUE(queue.DropPeople(g[1].get()));
    EXPECT_TRUE(g[0]->paths.empty());
    EXPECT_EQ(g[2]->PathYs(), (Ys{{2, 1}}));
    EXPECT_EQ(queue.GetAllObj(), (std::vector<game::ILineUp*>{g[0].get(), g[2].get()}));
    EXPECT_FALSE(queue.DropPeople(g[1].get()));
}

}  // namespace

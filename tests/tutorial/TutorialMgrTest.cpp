/*
 * Boots the park on a save with chosen tutorials already passed and checks how the tutorial
 * manager picks, queues, starts and ends tutorials. Fake tutorials take the place of the real
 * ones: they note their key and start time, and a test ends one with Finish when it needs control
 * over that moment. Saved keys and fakes are set up before the boot, because the boot acts on
 * them. The outcome is read from the started keys, the passed list, event counters and log lines.
 */
#include <gtest/gtest.h>

#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/core/records/BigNumItemData.h"
#include "game/tutorial/TutorialCatalog.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace {

using tutorial_test::FakeTutorial;
using Strings = std::vector<std::string>;

class TutorialMgrTest : public tutorial_test::TutorialBootTest {
protected:
    static void GainExp(int amount) {
        game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetExp(game::BigNumber(amount)));
    }
    // Experience set without raising its change.
    static void SetExp(int value) {
        auto& items = game::ItemDataHandler::Instance();
        // Writes straight into the owned item, so nothing that listens for a gain reacts; the next
        // GainExp is what carries the total over the thresholds.
        items.GetOwnItemByItemId(game::BigNumItemData::GetExp(game::BigNumber(1)).itemId).num = game::BigNumber(value);
    }
    static game::TutorialMgr& Mgr() { return *game::TutorialMgr::instance; }
    // Hangs a counter on a channel and returns its index in counters_, to be read with Count. The
    // listener holds its own shared pointer to the number, so an event raised late still writes to
    // live memory. Events raised before this call are not counted.
    int CountOf(game::PlainEvent& channel) {
        auto counter = std::make_shared<int>(0);
        channel.AddListener(game::PlainEvent::Listener::Lambda(counter, "count", [counter] { ++*counter; }));
        counters_.push_back(counter);
        return static_cast<int>(counters_.size()) - 1;
    }
    int Count(int id) const { return *counters_[id]; }
    std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(TutorialMgrTest, OneGainFrom41To180QueuesItsSevenTutorialsEachHalfASecondAfterTheLastRelease) {
    SavePassed({"Newer1", "Newer2", "Newer3", "Newer4"});
    FakeTutorial::Register({"badBehaviour", "skiLowBeltLineUp", "airPlane", "evaluation", "schoolBus", "hotSell",
                            "materialGather"});
    BootToPark();
    SetExp(41);
    // A gain of zero at 41 must queue nothing; the second that follows is twice the 0.5 s gap and
    // gives a wrongly queued tutorial time to start.
    GainExp(0);
    Seconds(1);
    ASSERT_TRUE(FakeTutorial::starts.empty()) << FakeTutorial::starts.front().key;

    // 41 + 139 = 180 in a single gain, so the seven tutorials below are queued together and the
    // order of queueing decides the order of the starts.
    GainExp(139);
    GainExp(1);  // a second change above the thresholds queues nothing more
    // The hot sell's unlock hears the gain before the manager, the school bus's after it.
    const Strings expected = {"hotSell",    "badBehaviour",   "skiLowBeltLineUp", "airPlane",
                              "evaluation", "materialGather", "schoolBus"};
    // The gain plays its own presentations first, which hold the main page; then each tutorial starts 0.5 s after
    // the one before released it.
    double released = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        // More than i starts means that number i has begun. The ten seconds also have to cover the
        // gain's presentations before the first one.
        ASSERT_TRUE(RunUntil([&] { return FakeTutorial::starts.size() > i; }, 10)) << expected[i];
        EXPECT_EQ(FakeTutorial::starts[i].key, expected[i]);
        // The first start has no release before it to measure from, so only the later ones are
        // timed.
        if (i > 0) {
            EXPECT_NEAR(FakeTutorial::starts[i].time - released, 0.5, 0.03) << expected[i];
        }
        EXPECT_TRUE(Mgr().isInHardTutorial);
        Seconds(1);  // nothing else starts while it runs
        EXPECT_EQ(FakeTutorial::starts.size(), i + 1);
        FakeTutorial::running.front()->Finish();
        // Read with no frame run since Finish, so this is the moment the next half second counts
        // from.
        released = eng::Time::time;
        EXPECT_FALSE(Mgr().isInHardTutorial);
    }
    // Leaves time for an eighth start: a key queued twice, or one queued by the extra point above,
    // would show up here.
    Seconds(2);
    EXPECT_EQ(FakeTutorial::StartedKeys(), expected);
    EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2", "Newer3", "Newer4", "hotSell", "badBehaviour",
                                  "skiLowBeltLineUp", "airPlane", "evaluation", "materialGather", "schoolBus"}));
    EXPECT_TRUE(Logged("!!!!!!!!!!!!!!"));
}

TEST_F(TutorialMgrTest, TheChainRunsTheRemainingLinksThenTheStartUpContinuationThenTheTotalEnd) {
    SavePassed({"Newer1", "Newer2"});
    FakeTutorial::Register({"Newer3", "Newer4"});
    BootToPark();
    // Registered before either link ends, so a total end raised too early, after Newer3, would be
    // caught as well.
    const int totalEnd = CountOf(game::EventMgr::Instance().tutorialTotalEnd);
    ASSERT_TRUE(RunUntil([] { return !FakeTutorial::running.empty(); }, 2));
    EXPECT_EQ(FakeTutorial::StartedKeys(), Strings{"Newer3"});
    // The start-up continuation logs this line; its absence shows that the queue is still held
    // back while the chain runs.
    EXPECT_EQ(Find("action queue: pending feature tutorial"), std::string::npos);

    FakeTutorial::running.front()->Finish();
    // Finish starts the next link within the same call: no frame is run in between.
    EXPECT_EQ(FakeTutorial::StartedKeys(), (Strings{"Newer3", "Newer4"}));
    EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2", "Newer3"}));
    EXPECT_EQ(Count(totalEnd), 0);

    std::vector<std::string> order;
    // The listener looks at the log at the moment the event arrives. Checking both things after
    // Finish could not tell which of them came first.
    game::EventMgr::Instance().tutorialTotalEnd.AddListener(
        game::PlainEvent::Listener::Static("order", [this, &order] {
            order.push_back(Find("action queue: pending feature tutorial") != std::string::npos ? "queue moved on"
                                                                                               : "queue waiting");
        }));
    FakeTutorial::running.front()->Finish();
    EXPECT_EQ(Count(totalEnd), 1);
    EXPECT_EQ(order, Strings{"queue moved on"});
    EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2", "Newer3", "Newer4"}));
    EXPECT_TRUE(Mgr().CheckHasAllNewerTutorialPassed());
}

TEST_F(TutorialMgrTest, WithTheChainPassedTheContinuationRunsAtOnceAndNoTotalEndIsRaised) {
    SavePassed({"Newer1", "Newer2", "Newer3", "Newer4"});
    BootToPark();
    const int totalEnd = CountOf(game::EventMgr::Instance().tutorialTotalEnd);
    bool ran = false;
    // False means that no link was left to start. The continuation has already run when the call
    // returns, so no frame is needed before checking it.
    EXPECT_FALSE(Mgr().TryStartNewerTutorial([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(Count(totalEnd), 0);
    EXPECT_NE(Find("action queue: pending feature tutorial"), std::string::npos);
}

TEST_F(TutorialMgrTest, ATutorialThatCannotRunYetIsNamedAndItsContinuationRuns) {
    SavePassed({"Newer1", "Newer2", "Newer3", "Newer4"});
    BootToPark();
    // "Newer4" is due, but nothing offers it (as when its neighbours are not wired); the continuation runs.
    game::TutorialDataHandler::Instance().storage.passedTutorialKeyList = {"Newer1", "Newer2", "Newer3"};
    // The passed list is cut back only after the boot, so the boot itself saw a complete chain.
    // With the catalogue empty, the due key then finds no tutorial.
    game::TutorialCatalog::Instance().Clear();
    bool continued = false;
    // True says that a link is due, not that one has started: no hard tutorial is running
    // afterwards and the passed list stays as it was.
    EXPECT_TRUE(Mgr().TryStartNewerTutorial([&] { continued = true; }));
    EXPECT_TRUE(Logged("tutorial Newer4 is due but not available yet"));
    EXPECT_TRUE(continued);
    EXPECT_EQ(Passed(), (std::vector<std::string>{"Newer1", "Newer2", "Newer3"}));
    EXPECT_FALSE(Mgr().isInHardTutorial);
    bool ran = false;
    Mgr().StartTutorial("airPlane", [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(Logged("tutorial airPlane is due but not available yet"));
}

TEST_F(TutorialMgrTest, AStartWhileOneRunsWaitsAndIsDroppedWhenItsKeyPassedMeanwhile) {
    SavePassed({"Newer1", "Newer2", "Newer3", "Newer4"});
    FakeTutorial::Register({"hotSell", "schoolBus", "Order"});
    BootToPark();
    const int starts = CountOf(game::EventMgr::Instance().tutorialStart);
    const int ends = CountOf(game::EventMgr::Instance().tutorialEnd);
    // The first start takes effect at once; the two after it are held with their continuations, in
    // call order, until Finish makes room.
    Mgr().StartTutorial("hotSell", nullptr);
    bool continued = false;
    Mgr().StartTutorial("schoolBus", [&] { continued = true; });
    Mgr().StartTutorial("Order", nullptr);
    EXPECT_EQ(FakeTutorial::StartedKeys(), Strings{"hotSell"});

    // "schoolBus" passes by another way while it waits: it is not started, its continuation still runs.
    game::TutorialDataHandler::Instance().RecordTutorialPass("schoolBus");
    // One Finish settles both waiting starts: it skips the passed schoolBus, runs its continuation
    // and goes on to Order, all within the call.
    FakeTutorial::running.front()->Finish();
    EXPECT_TRUE(continued);
    EXPECT_EQ(FakeTutorial::StartedKeys(), (Strings{"hotSell", "Order"}));
    FakeTutorial::running.front()->Finish();
    // Three starts were asked for, but the dropped one raises neither event, hence two of each.
    EXPECT_EQ(Count(starts), 2);
    EXPECT_EQ(Count(ends), 2);
    EXPECT_FALSE(Mgr().isInHardTutorial);
}

TEST_F(TutorialMgrTest, APassedKeyIsNotListedTwiceButTheSaveStillRuns) {
    SavePassed({"Newer1", "Newer2", "Newer3", "Newer4", "hotSell", "hotSell"});
    FakeTutorial::Register({"hotSell"});
    BootToPark();
    // Saved duplicates load as they are.
    EXPECT_EQ(Passed().size(), 6u);
    // A direct start runs even though its key has passed already, unlike a start that had to wait
    // and finds its key passed.
    Mgr().StartTutorial("hotSell", nullptr);
    FakeTutorial::running.front()->Finish();
    // Four chain keys and hotSell twice make six; finishing hotSell again adds no seventh.
    EXPECT_EQ(Passed().size(), 6u);
    EXPECT_TRUE(Logged("完成新手引导hotSell"));
    // The save ran: a fresh load sees the same list.
    auto saved = game::TutorialDataHandler::Instance().storage;
    game::TutorialDataHandler::Instance().LoadLocalData();
    EXPECT_EQ(Passed(), saved.passedTutorialKeyList);
}

TEST_F(TutorialMgrTest, UnlockTriggersQueueTheirTutorialsAndOnlyTheSculptureZoneCounts) {
    SavePassed({"Newer1", "Newer2", "Newer3", "Newer4"});
    FakeTutorial::Register({"hotSell", "snowSculpture"}, true);
    BootToPark();
    // The three triggers fire with no frame between them, so the expected keys stand in trigger
    // order; the last zone adds none.
    game::EventMgr::Instance().designerZoneUnlock.Invoke(game::parkObjIdEnum::SnowSculptureZone);
    game::EventMgr::Instance().hotSellUnlock.Invoke();
    game::EventMgr::Instance().designerZoneUnlock.Invoke(static_cast<game::parkObjIdEnum>(10001));
    Seconds(3);
    EXPECT_EQ(FakeTutorial::StartedKeys(), (Strings{"snowSculpture", "hotSell"}));
}

}  // namespace

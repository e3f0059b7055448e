/*
 * Walks the main task chain from tracking through claiming to the next task. Events on the bus
 * feed the tracker of the running task, which raises the progress and marks the task complete at
 * its total; CompleteTask() then pays the reward and starts the next task. Tasks about levels and
 * finished orders take their progress from the park record, so they can begin part done or
 * complete. The stored task is saved along the way, which lets a restart take up the same task.
 */
#include <algorithm>

#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/MainTaskDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "state/progress/ProgressTestSupport.h"

namespace {

using game::EventMgr;
using game::MainTaskDataHandler;
using game::TaskStateEnum;
using progress_test::ProgressTest;

// The task chain of the fixture: 1 receive 10 praise, 2 tap the mascot 5 times, 3 raise the ticket office's
// property 27000 to level 2, 4 finish 5 orders, 5 a task of an unknown kind.
class MainTasksTest : public ProgressTest {
protected:
    // Looked up at each call, so that the helpers reach the handler in use after a Reload() too.
    MainTaskDataHandler& Tasks() { return MainTaskDataHandler::Instance(); }

    // Raises the event on the bus instead of touching the task, so progress moves only if a
    // tracker is listening.
    void Praise(float value) { EventMgr::Instance().receivePraise.Invoke(value); }
    void TapMascot(int times) {
        for (int i = 0; i < times; ++i) EventMgr::Instance().clickMascotToGenGuest.Invoke();
    }
    // Completes and claims the running counted task.
    void ClaimPraiseTask() {
        // Exactly the total of the first task. A failed ASSERT in a helper leaves only the helper;
        // the calling test goes on.
        Praise(10);
        ASSERT_TRUE(Tasks().CompleteTask().result);
    }
    void ClaimMascotTask() {
        // Exactly the five taps that the second task asks for.
        TapMascot(5);
        ASSERT_TRUE(Tasks().CompleteTask().result);
    }
};

TEST_F(MainTasksTest, APraiseTaskCompletesAtItsTotalAndKeepsCountingWhileUnclaimed) {
    Start();
    ASSERT_EQ(Tasks().GetCurTaskId(), 1);
    ASSERT_EQ(Tasks().GetState(), TaskStateEnum::InProgress);
    int changes = 0;
    // Counted from after the start, so the changes below are the test's own.
    Count(EventMgr::Instance().mainTaskProgressChange, changes);

    // 4 + 4 = 8 is short of 10; the third praise makes 12, which completes the task and is not cut
    // back to the total.
    Praise(4);
    Praise(4);
    EXPECT_EQ(Tasks().GetState(), TaskStateEnum::InProgress);
    Praise(4);
    EXPECT_EQ(Tasks().GetState(), TaskStateEnum::CompleteButNotReceiveReward);
    EXPECT_FLOAT_EQ(Tasks().GetCurProgress(), 12);
    Praise(4);
    EXPECT_FLOAT_EQ(Tasks().GetCurProgress(), 16);
    EXPECT_EQ(Tasks().GetState(), TaskStateEnum::CompleteButNotReceiveReward);
    // One change per praise, including the one after completion.
    EXPECT_EQ(changes, 4);
    // Each change is saved at once.
    EXPECT_NE(ParkFile().find(R"("mainTaskStorage":{"taskId":1,"progress":16.0,"totalProgress":10.0,"taskState":2})"),
              std::string::npos);
}

TEST_F(MainTasksTest, ARestartContinuesATaskAtItsProgress) {
    Start();
    ClaimPraiseTask();
    // Stops at 3 of 5, so the task is still running when the process ends.
    TapMascot(3);
    Reload();
    EXPECT_EQ(Tasks().GetCurTaskId(), 2);
    EXPECT_FLOAT_EQ(Tasks().GetCurProgress(), 3);
    EXPECT_FLOAT_EQ(Tasks().GetTotalProgress(), 5);
    EXPECT_EQ(Tasks().GetState(), TaskStateEnum::InProgress);
    TapMascot(2);  // the new process's tracker listens
    EXPECT_EQ(Tasks().GetState(), TaskStateEnum::CompleteButNotReceiveReward);
}

TEST_F(MainTasksTest, ATaskCompleteButUnclaimedSurvivesARestartAndCanBeClaimed) {
    Start();
    // Goes past the total of 10, so the 10 read after the restart differs from the 12 that was
    // reached.
    Praise(12);
    Reload();
    // A task that is already complete gets no tracker after loading; its state alone makes it
    // claimable.
    EXPECT_EQ(Tasks().runningMainTaskCtrlItem, nullptr);
    EXPECT_EQ(Tasks().GetState(), TaskStateEnum::CompleteButNotReceiveReward);
    EXPECT_FLOAT_EQ(Tasks().GetCurProgress(), 10);  // shown full

    ASSERT_TRUE(Tasks().CompleteTask().result);
    auto& items = game::ItemDataHandler::Instance();
    // The park began with no coins and no experience, so these amounts are the reward alone.
    EXPECT_EQ(items.GetOwnCoin(), game::BigNumber(100));
    EXPECT_EQ(items.GetExpNum(), game::BigNumber(3));
    EXPECT_EQ(Tasks().GetCurTaskId(), 2);
}

TEST_F(MainTasksTest, ClaimingStopsTheTrackerMovesTheChainPaysSavesAndThenAnnounces) {
    Start();
    // Refused while the progress is 0; the same call succeeds once the total is reached.
    EXPECT_EQ(Tasks().CompleteTask().msg, "text of showToast_TaskNotCompleted");
    Praise(10);

    int taskAtGrant = 0;
    std::string fileAtAnnounce, itemsAtAnnounce;
    // Paying the reward raises coinChange, so this listener sees which task is current at the
    // moment of payment.
    EventMgr::Instance().coinChange.AddListener(
        eng::Delegate<>::Static("grant", [&] { taskAtGrant = Tasks().GetCurTaskId(); }));
    // Reads the files from inside the announcement, to catch what is on disk at that moment. It is
    // added after the praise, whose own progress change would also call it.
    EventMgr::Instance().mainTaskProgressChange.AddListener(eng::Delegate<>::Static("announce", [&] {
        fileAtAnnounce = ParkFile();
        itemsAtAnnounce = ReadBytes(game::StoragePathConfig::ITEM_DATA_SAVE_PATH);
    }));

    game::DataHandlerCallResult claimed = Tasks().CompleteTask();
    EXPECT_TRUE(claimed.result);
    EXPECT_EQ(claimed.msg, "text of ShowToast_RewardSuccess");
    // The chain has moved on before the reward is paid; the save comes before the announcement.
    EXPECT_EQ(taskAtGrant, 2);
    EXPECT_NE(fileAtAnnounce.find(R"("mainTaskStorage":{"taskId":2,"progress":0.0,"totalProgress":5.0,"taskState":1})"),
              std::string::npos);
    // The coins are in a separate file, so both files have to be written before the announcement.
    EXPECT_NE(itemsAtAnnounce.find(R"("itemId":50000,"num":{"value":100.0})"), std::string::npos) << itemsAtAnnounce;

    // The report names the new task straight after the claim.
    auto fields = game::MainDataHandler::Instance().BuildReportFields();
    EXPECT_NE(std::find(fields.begin(), fields.end(), std::pair<std::string, std::string>{"mainTaskId", "2"}),
              fields.end());

    // Task 2 counts taps; a praise tracker left listening would have moved its progress to 50.
    Praise(50);  // the praise tracker no longer listens
    EXPECT_FLOAT_EQ(Tasks().GetCurProgress(), 0);
    EXPECT_EQ(Tasks().CompleteTask().msg, "text of showToast_TaskNotCompleted");
}

TEST_F(MainTasksTest, LevelAndOrderTasksReadTheParkAndAnUnknownKindStopsTheChainAfterOnePayment) {
    Start();
    ClaimPraiseTask();
    ClaimMascotTask();
    auto& items = game::ItemDataHandler::Instance();
    ASSERT_EQ(Tasks().GetCurTaskId(), 3);
    // A level task starts from the level the property already has, here 1 of 2, so one upgrade
    // completes it.
    EXPECT_FLOAT_EQ(Tasks().GetCurProgress(), 1);  // the property's level
    EXPECT_FLOAT_EQ(Tasks().GetTotalProgress(), 2);
    ASSERT_TRUE(
        game::BuildingUpgradeRules::TryUpgrade(game::parkObjIdEnum::BuildingTicket, game::PropertyIdEnum::LineDuration)
            .result);
    EXPECT_EQ(Tasks().GetState(), TaskStateEnum::CompleteButNotReceiveReward);

    // Set before task 4 begins and without raising an event: the task reads 7 when it starts,
    // which is above its total of 5, so it is complete at once.
    Park().orderFinishedTimes = 7;  // orders finished before the task count too
    ASSERT_TRUE(Tasks().CompleteTask().result);
    EXPECT_EQ(Tasks().GetCurTaskId(), 4);
    EXPECT_EQ(Tasks().GetState(), TaskStateEnum::CompleteButNotReceiveReward);
    EXPECT_FLOAT_EQ(Tasks().GetCurProgress(), 7);

    // Taken here because the earlier rewards have already changed the coins; only the 40 of task 4
    // are measured.
    game::BigNumber before = items.GetOwnCoin();
    ASSERT_TRUE(Tasks().CompleteTask().result);
    EXPECT_EQ(items.GetOwnCoin(), before + game::BigNumber(40));
    // Task 5 has a kind no tracker knows: the chain stops there and task 4 cannot be claimed again.
    EXPECT_EQ(Tasks().GetCurTaskId(), 5);
    // NotReceive is not a claimable state, so the next claim fails and the coins stay at 40 above
    // the earlier amount, not 80.
    EXPECT_EQ(Tasks().GetState(), TaskStateEnum::NotReceive);
    EXPECT_FALSE(Tasks().CompleteTask().result);
    EXPECT_EQ(items.GetOwnCoin(), before + game::BigNumber(40));
}

}  // namespace

#include "game/core/events/EventMgr.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/HotSellDataHandler.h"
#include "game/state/handlers/MainTaskDataHandler.h"
#include "state/progress/ProgressTestSupport.h"

namespace {

using game::EventMgr;
using progress_test::ProgressTest;

// The park record loaded again in the same process (as a fuzzed save is, input after input) takes the place of
// the one before: the old main task's tracker and the hot sell's wait for its experience do not stay subscribed
// beside the new ones, where they would pile up and each answer every raise.
TEST_F(ProgressTest, LoadingTheParkRecordAgainLeavesOneTrackerAndOneHotSellWatcherSubscribed) {
    Start();
    ASSERT_FALSE(game::HotSellDataHandler::Instance().IsHotSellUnlock());
    ASSERT_NE(game::MainTaskDataHandler::Instance().runningMainTaskCtrlItem, nullptr);
    const size_t praise = EventMgr::Instance().receivePraise.size();
    const size_t experience = EventMgr::Instance().expChange.size();

    for (int load = 0; load < 3; ++load) game::GamePlayDataHandler::Instance().Init();

    EXPECT_EQ(EventMgr::Instance().receivePraise.size(), praise);
    EXPECT_EQ(EventMgr::Instance().expChange.size(), experience);
    // The tracker of the last load counts: main task 1 wants 10 praise.
    EventMgr::Instance().receivePraise.Invoke(10);
    EXPECT_EQ(game::MainTaskDataHandler::Instance().GetState(), game::TaskStateEnum::CompleteButNotReceiveReward);
}

}  // namespace

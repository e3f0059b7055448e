#include <gtest/gtest.h>

#include "game/core/events/EventMgr.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "game/features/events/hotsell/HotSellPage1.h"
#include "game/park/input/InputHandlerOutPutAdapter.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/HotSellDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "tests/events1/EventsFixture.h"

namespace playthrough_test {
namespace {

using game::HotSellMgr;

// A player who taps the free accept the moment it shows, while the offer still pops in (its buttons grow from
// 0.9 s, its banner switches to its idle loop at 1.2 s): the hot sell starts all the same, as it does for one who
// waits for the offer to settle.
class HotSellEarlyAcceptTest : public events1_test::EventsTest, public testing::WithParamInterface<float> {};

TEST_P(HotSellEarlyAcceptTest, TheFreeAcceptStartsTheHotSellWhenTappedDuringThePopIn) {
    game::GamePlayDataHandler::Instance().SharedStorage()->isHotSellUnlock = true;
    game::TutorialDataHandler::Instance().RecordTutorialPass("evaluation");
    game::EventMgr::Instance().schoolBusUnlock.RemoveAllListeners();
    ASSERT_TRUE(game::HotSellDataHandler::Instance().IsCurFree());

    game::HotSellAirBall* ball = nullptr;
    HotSellMgr::Instance().ShowAirBallForTutorial([&ball](game::HotSellAirBall* made) { ball = made; });
    ASSERT_TRUE(RunUntil([&ball] { return ball != nullptr; }, 2));
    const eng::Vector3 at = ball->transform().position();
    game::InputHandlerOutPutAdapter::ProcessClickAtWorld({at.x, at.y});
    ASSERT_TRUE(RunUntil([] { return HotSellMgr::Instance().GetHotSellPage() != nullptr; }, 2));
    game::HotSellPage* page = HotSellMgr::Instance().GetHotSellPage();
    game::HotSellPage1* offer = page->hotSellPage1.Get();
    ASSERT_NE(offer, nullptr);

    Seconds(GetParam());
    ASSERT_TRUE(Shown(offer->freeAcceptBtn));
    TapRef(offer->freeAcceptBtn);
    EXPECT_TRUE(RunUntil([] { return HotSellMgr::Instance().isInHotSell; }, 3))
        << "an offer taken " << GetParam() << " s after it opened never started";
    EXPECT_EQ(game::HotSellDataHandler::Instance().GetHotSellTotalSuccTimes(), 1);
    EXPECT_FALSE(game::HotSellDataHandler::Instance().IsCurFree());
}

INSTANTIATE_TEST_SUITE_P(TapMoments, HotSellEarlyAcceptTest, testing::Values(1.0f, 1.1f, 1.5f));

}  // namespace
}  // namespace playthrough_test

/*
 * Boots the game as a first start, fires the event that ends the tutorials and checks that the
 * star wait and the boost button, both absent before it, are there afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/events/EventMgr.h"
#include "game/features/events/GetPraiseByAdMgr.h"
#include "game/features/events/ParkEventServices.h"
#include "game/features/events/ResidentAdMgr.h"
#include "game/startup/GameScene.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/events1/RecordingParkEventServices.h"

namespace events1_test {
namespace {

// A first start: the first-start tutorials are not passed yet, so the star bubble's wait and the boost button
// wait for their end.
class TutorialEndTest : public startup_test::BootTest {};

TEST_F(TutorialEndTest, TheTutorialsEndStartsTheStarWaitAndShowsTheBoostButtonWithItsDot) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(10);
    auto services = std::make_shared<RecordingParkEventServices>();
    // Installed after the boot, the recorder holds only calls made from here on, so the one
    // "boost.show" counted below comes after this point.
    game::ParkEventServices::Install(services);
    EXPECT_EQ(game::GetPraiseByAdMgr::Instance().GetTimer(), nullptr);
    game::ResidentAdMgr* boost = game::ResidentAdMgr::instance;
    ASSERT_NE(boost, nullptr);
    EXPECT_FALSE(boost->originShouldShowBtn);

    auto& praise = game::PraiseDataHandler::Instance();
    // A praise of 20 is in the one-star band, which gives the 60 s expected below.
    praise.AddPraise(20 - praise.GetPraiseValue());
    game::EventMgr::Instance().tutorialTotalEnd.Invoke();
    // The timer is fetched again because the earlier call gave null.
    const game::CountDownTimer* timer = game::GetPraiseByAdMgr::Instance().GetTimer();
    ASSERT_NE(timer, nullptr) << "the end of the tutorials starts the wait as a later start would";
    EXPECT_NEAR(timer->getCurRestTime(), 60, 0.01);
    EXPECT_TRUE(boost->originShouldShowBtn);
    EXPECT_EQ(services->Count("boost.show"), 1);
    ASSERT_TRUE(boost->redPoint);
    EXPECT_TRUE(boost->redPoint->gameObject().activeSelf());
}

}  // namespace
}  // namespace events1_test

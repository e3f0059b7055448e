#include <gtest/gtest.h>

#include "game/core/config/GuestBubbleEnum.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"
#include "game/startup/tutorialguests/GuestTutorialAirPlaneBehaviourCtrl.h"
#include "tests/tutorials2a/FeatureTutorialFixture.h"

namespace {

using tutorials2a_test::FeatureTutorialTest;

using AirPlaneTutorialGuestTest = FeatureTutorialTest;

// The 505 guest stands where it was put carrying the airplane bubble kind; once the tutorial is done with it, it
// carries none and walks out of the park.
TEST_P(AirPlaneTutorialGuestTest, StandsWithTheAirplaneKindThenLeavesWithout) {
    BootWith(EarlierTutorials(), false);
    game::GuestGenMgr::instance->SetCanAutoGenGuest(false);
    // In front of the changing room's door, where the airplane tutorial puts it.
    ASSERT_NE(game::DressingEnterZoneMgr::instance, nullptr);
    const eng::Vector3 at = game::DressingEnterZoneMgr::instance->GetNodeInFrontOfDoor()->transform().position();
    game::Guest* guest = game::GuestGenMgr::instance->GenOneGuestForAirPlaneTutorial(at);
    ASSERT_NE(guest, nullptr);
    game::GuestBehaviourMainCtrl& runner = *guest->guestBehaviourMainCtrl;
    ASSERT_EQ(runner.curBehaviour, game::GuestBehaviorEnum::TutorialAirPlane);
    EXPECT_EQ(guest->guestData.guestBubble, game::GuestBubbleEnum::AirPlane);
    Seconds(3);
    EXPECT_LT((guest->GetPosition() - at).Magnitude(), 1e-3f);

    static_cast<game::GuestTutorialAirPlaneBehaviourCtrl*>(runner.GetCurCtrl())->Complete();
    EXPECT_EQ(guest->guestData.guestBubble, game::GuestBubbleEnum::None);
    EXPECT_EQ(runner.curBehaviour, game::GuestBehaviorEnum::LeavePark);
    EXPECT_TRUE(RunUntil([&] { return (guest->GetPosition() - at).Magnitude() > 1; }, 15)) << "it walks away";
    EXPECT_EQ(guest->guestData.guestBubble, game::GuestBubbleEnum::None);
}

INSTANTIATE_TEST_SUITE_P(Languages, AirPlaneTutorialGuestTest,
                         ::testing::Values(tutorials2a_test::Language{game::LanguageEnum::en, "en"}),
                         tutorials2a_test::LanguageName);

}  // namespace

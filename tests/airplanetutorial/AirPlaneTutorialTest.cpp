#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/core/config/GuestBubbleEnum.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/features/events/Airplane.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/bubbles/GuestBubbleView.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/input/InputHandlerMgr.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"
#include "game/ui/AirplaneGatherButton.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "tests/eventtutorials/EventTutorialFixture.h"
#include "tests/tutorial/MissingAssets.h"

namespace eventtutorials_test {
namespace {

using Strings = std::vector<std::string>;

// Also notes whether the key was already recorded as passed when its completion was reported.
class OrderedReports : public tutorial_test::RecordingReports {
public:
    bool passedAtCompletionReport = false;
    void ReportCompleteTutorial(int tutorialId, const std::string& key) override {
        const auto& passed = game::TutorialDataHandler::Instance().storage.passedTutorialKeyList;
        passedAtCompletionReport = std::find(passed.begin(), passed.end(), key) != passed.end();
        RecordingReports::ReportCompleteTutorial(tutorialId, key);
    }
};

// The airplane tutorial on the shipped game, from a save one point of experience before it (173 -> 174) with
// every other tutorial passed.
class AirPlaneTutorialTest : public EventTutorialTest {
protected:
    void BootAndStart(const std::function<void()>& beforeTheRun = {}) {
        BootBefore("airPlane", 173, beforeTheRun);
        ordered = std::make_shared<OrderedReports>();
        reports = ordered;
        game::TutorialSeams::Install<game::ITutorialReports>(ordered);
        ASSERT_FALSE(Bubbles().IsDelayPending()) << "the bubble event waits for the tutorial";
        GainExp(1);
        ASSERT_TRUE(WaitForWord(Text("tutorialAirPlane4"), 10));
    }

    static game::AirplaneBubbleMgr& Bubbles() { return game::AirplaneBubbleMgr::Instance(); }
    static game::AirplaneGatherButton& Gather() { return *game::AirplaneGatherButton::instance; }
    static int DayTarget() { return Bubbles().GetCurLevelConfig()->bubbleNum; }
    // How often the tutorial's object holds the main page now.
    static long Occupancies() {
        const std::string key = game::MainPageOccupyMgr::OccupierKey(game::TutorialMgr::instance->gameObject());
        const auto& keys = game::MainPageOccupyMgr::Instance().OccupierKeys();
        return std::count(keys.begin(), keys.end(), key);
    }
    static game::Guest* TutorialGuest() {
        for (game::Guest* g : eng::GameObject::FindObjectsOfType<game::Guest>())
            if (g->guestBehaviourMainCtrl &&
                g->guestBehaviourMainCtrl->curBehaviour == game::GuestBehaviorEnum::TutorialAirPlane)
                return g;
        return nullptr;
    }
    static bool CarriesBubbleView(game::Guest* guest) {
        for (game::GuestBubbleView* view : eng::GameObject::FindObjectsOfType<game::GuestBubbleView>())
            if (view->guest() == guest) return true;
        return false;
    }
    static game::Airplane* Flyer() {
        return game::AirplaneGiveMoneyEventMgr::instance ? game::AirplaneGiveMoneyEventMgr::instance->CurAirplane()
                                                         : nullptr;
    }
    // Ended, recorded once, the page free and the bubble event opened in this run.
    void ExpectEndedAndOpened() {
        EXPECT_FALSE(Running());
        EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "airPlane"), 1);
        EXPECT_EQ(reports->sdk, (Strings{"start", "complete 7 airPlane"}));
        EXPECT_FALSE(ordered->passedAtCompletionReport) << "the report comes before the pass record";
        EXPECT_EQ(Occupancies(), 0);
        EXPECT_FALSE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy());
        EXPECT_FALSE(Overlay().IsMaskShown());
        EXPECT_FALSE(FingerShown());
        EXPECT_EQ(Overlay().LiftedCount(), 0u);
        EXPECT_TRUE(Bubbles().IsDelayPending()) << "the regular bubble timer runs";
    }

    std::shared_ptr<OrderedReports> ordered;
};

TEST_P(AirPlaneTutorialTest, TheGuestsBubbleTheGatherBubbleAndTheAirplaneByTaps) {
    BootAndStart();
    game::Guest* guest = TutorialGuest();
    ASSERT_NE(guest, nullptr);
    const eng::Vector3 door = game::DressingEnterZoneMgr::instance->GetNodeInFrontOfDoor()->transform().position();
    EXPECT_LT((guest->GetPosition() - door).Magnitude(), 1e-3f);
    EXPECT_TRUE(CarriesBubbleView(guest));
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(Gather().NeedNum(), 1);
    EXPECT_GE(game::AirplaneBubbleDataHandler::Instance().Day().GetBubbleNum(), DayTarget());
    EXPECT_EQ(Occupancies(), 2);
    EXPECT_TRUE(reports->events.empty());
    Picture("airplane-bubble");

    // The tap anywhere collects the bubble for the player; the guest goes, carrying nothing.
    TapScreen();
    EXPECT_EQ(reports->events, Strings{"TutorialAirPlane1"});
    EXPECT_EQ(guest->guestData.guestBubble, game::GuestBubbleEnum::None);
    EXPECT_EQ(guest->guestBehaviourMainCtrl->curBehaviour, game::GuestBehaviorEnum::LeavePark);
    EXPECT_FALSE(CarriesBubbleView(guest));
    EXPECT_FALSE(FingerShown());
    EXPECT_TRUE(Overlay().IsMaskShown());

    // Step 2, two seconds on: the gather bubble lifted, asking for the day's target again.
    ASSERT_TRUE(RunUntil([] { return FingerShown(); }, 3));
    EXPECT_EQ(DayTarget(), 3);
    EXPECT_EQ(Gather().NeedNum(), 3);
    EXPECT_GE(Gather().ProNum(), 3);
    ASSERT_EQ(Overlay().LiftedCount(), 1u);
    eng::Transform* column = &game::DynamicBubbleVessel::instance->transform();
    EXPECT_NE(Gather().transform().parent(), column);
    Picture("airplane-gather");
    TapOn(Gather().btn.Get()->gameObject());

    EXPECT_EQ(reports->events, (Strings{"TutorialAirPlane1", "TutorialAirPlane2"}));
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
    EXPECT_EQ(Gather().transform().parent(), column) << "the lifted bubble is put back where it was";
    // Until the airplane is in, nothing masks the screen while the page stays held.
    EXPECT_FALSE(Overlay().IsMaskShown());
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(Occupancies(), 2);

    ASSERT_TRUE(WaitForWord(Text("tutorialAirPlane2"), 10));
    game::Airplane* flyer = Flyer();
    ASSERT_NE(flyer, nullptr);
    EXPECT_FALSE(flyer->IsFlying()) << "it waits after its jump";
    EXPECT_EQ(flyer->meshRenderer.Get()->sortingLayerName, "UIEffect");
    EXPECT_TRUE(FingerShown());
    Picture("airplane-plane");
    EXPECT_FALSE(Bubbles().IsDelayPending());
    TapScreen();

    EXPECT_EQ(reports->events, (Strings{"TutorialAirPlane1", "TutorialAirPlane2", "TutorialAirPlane3"}));
    ExpectEndedAndOpened();
    ASSERT_EQ(Flyer(), flyer);
    EXPECT_TRUE(flyer->IsFlying());
    EXPECT_EQ(flyer->meshRenderer.Get()->sortingLayerName, "GameSceneTop");
    // The guest walks out without ever showing a bubble again.
    EXPECT_TRUE(RunUntil([&] { return (guest->GetPosition() - door).Magnitude() > 1; }, 15));
    EXPECT_EQ(guest->guestData.guestBubble, game::GuestBubbleEnum::None);
    EXPECT_FALSE(CarriesBubbleView(guest));
}

// The sound ends of the tutorial when what it points at has gone.
class AirPlaneTutorialMissingTest : public AirPlaneTutorialTest {
protected:
    // No airplane came: ended unrecorded after the gather tap's step, with the page, the camera and the screen free.
    void ExpectGivenBackWithoutAirplane() {
        EXPECT_EQ(reports->events, (Strings{"TutorialAirPlane1", "TutorialAirPlane2"}));
        EXPECT_EQ(reports->sdk, Strings{"start"});
        EXPECT_FALSE(Running());
        EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "airPlane"), 0);
        EXPECT_EQ(Occupancies(), 0);
        EXPECT_FALSE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy());
        EXPECT_FALSE(Overlay().IsMaskShown());
        EXPECT_FALSE(FingerShown());
        EXPECT_EQ(Overlay().LiftedCount(), 0u);
        ASSERT_NE(game::InputHandlerMgr::RunningInputHandler(), nullptr);
        EXPECT_FALSE(game::InputHandlerMgr::RunningInputHandler()->IsCameraLockingMove());
        EXPECT_FALSE(Bubbles().IsDelayPending()) << "the bubble event still waits for the tutorial";
    }
};

TEST_P(AirPlaneTutorialMissingTest, WithoutTheGatherBubbleStepTwoEndsItWithItsErrorLine) {
    BootAndStart();
    TapScreen();
    // The side column loses its airplane gather bubble before step 2 comes.
    eng::Object::Destroy(&Gather().gameObject());
    Seconds(2.5f);
    EXPECT_TRUE(Logged("TutorialAirPlane -> bubble is null!!!!!"));
    EXPECT_EQ(reports->events, (Strings{"TutorialAirPlane1", "TutorialAirPlane3"}));
    EXPECT_EQ(Flyer(), nullptr);
    ExpectEndedAndOpened();
}

TEST_P(AirPlaneTutorialMissingTest, AnAirplaneGoneBeforeTheLastTapIsLeftAlone) {
    BootAndStart();
    TapScreen();
    ASSERT_TRUE(RunUntil([] { return FingerShown(); }, 3));
    TapOn(Gather().btn.Get()->gameObject());
    ASSERT_TRUE(WaitForWord(Text("tutorialAirPlane2"), 10));
    ASSERT_NE(Flyer(), nullptr);
    eng::Object::Destroy(&Flyer()->gameObject());
    RunFrames(2);
    TapScreen();
    EXPECT_EQ(reports->events, (Strings{"TutorialAirPlane1", "TutorialAirPlane2", "TutorialAirPlane3"}));
    ExpectEndedAndOpened();
}

// The gather tap is refused (the day's bubbles were spent meanwhile), so no airplane comes: the tutorial gives the
// page back unrecorded, with nothing left over the screen.
TEST_P(AirPlaneTutorialMissingTest, AGatherTapThatStartsNoAirplaneGivesThePageBack) {
    BootAndStart();
    TapScreen();
    ASSERT_TRUE(RunUntil([] { return FingerShown(); }, 3));
    game::BubbleEventDay& day = game::AirplaneBubbleDataHandler::Instance().Day();
    day.UseBubbleNum(day.GetBubbleNum());
    TapOn(Gather().btn.Get()->gameObject());

    EXPECT_TRUE(Logged("TutorialAirPlane -> the gather tap started no airplane"));
    ExpectGivenBackWithoutAirplane();
    Seconds(3);
    EXPECT_EQ(Flyer(), nullptr);
    EXPECT_FALSE(Running());
}

// The gather tap is accepted, but the flyer's template is missing from this install: the airplane event says its
// flyer could not be made, and the tutorial stops waiting for it and gives the page back unrecorded.
TEST_P(AirPlaneTutorialMissingTest, AnAcceptedStartWhoseAirplaneCannotBeMadeGivesThePageBack) {
    // Missing from the run's start, which would otherwise have loaded it ahead.
    std::optional<tutorial_test::MissingAssets> missing;
    BootAndStart([&] { missing.emplace(std::vector<std::string>{"Gizmos/Airplane.prefab"}); });
    TapScreen();
    ASSERT_TRUE(RunUntil([] { return FingerShown(); }, 3));
    const int startsBefore = game::AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes();
    TapOn(Gather().btn.Get()->gameObject());
    EXPECT_EQ(game::AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes(), startsBefore + 1)
        << "the start was accepted";
    ASSERT_TRUE(RunUntil([] { return !Running(); }, 3));
    EXPECT_TRUE(Logged("airplane: the flyer could not be made"));
    EXPECT_TRUE(Logged("TutorialAirPlane -> the airplane could not be made"));
    ExpectGivenBackWithoutAirplane();
    EXPECT_EQ(Flyer(), nullptr);
    Picture("airplane-not-made");
    // The player's taps reach the park again; nothing of the tutorial comes back.
    TapScreen();
    Seconds(1);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(WordShown());
}

EVENT_TUTORIAL_LANGUAGES(AirPlaneTutorialTest);
INSTANTIATE_TEST_SUITE_P(English, AirPlaneTutorialMissingTest,
                         ::testing::Values(Language{game::LanguageEnum::en, "en"}), LanguageName);

}  // namespace
}  // namespace eventtutorials_test

/*
 * Follows the school bus from its unlock and cooldown through the drive in, the offer window and
 * the release of the children to its leaving. The cases steer SchoolGuestMgr through the recording
 * services: fullness decides whether a bus may come, and a guest count event makes the manager
 * look again. BusAtStop skips the cooldown, while the cooldown cases start it themselves and wait
 * it out. The leaving is seen through the schoolGuestBusLeave event, so its counter has to be
 * attached before the bus can go.
 */
#include <gtest/gtest.h>

#include "game/core/events/EventMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/features/events/schoolbus/SchoolBus.h"
#include "game/features/events/schoolbus/SchoolGuestAdWindow.h"
#include "game/park/input/InputHandlerOutPutAdapter.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"
#include "tests/events1/EventsFixture.h"

namespace events1_test {
namespace {

using game::SchoolBus;
using game::SchoolGuestAdWindow;
using game::SchoolGuestDataHandler;
using game::SchoolGuestMgr;

class SchoolBusTest : public EventsTest {
protected:
    // A bus sent now, standing at its stop.
    SchoolBus* BusAtStop() {
        // Low enough to leave room for a bus. The event is then started directly, so no cooldown
        // has to pass.
        services->fullness = 0.2f;
        SchoolGuestMgr::Instance().StartSchoolGuestEvent(nullptr, false);
        RunUntil([] {
            SchoolBus* bus = SchoolGuestMgr::Instance().GetBus();
            return bus && bus->canClick;
        }, 4);
        // The drive takes about 2.1 s of the 4 allowed. If that fails, this is null or a bus that
        // cannot be clicked yet.
        return SchoolGuestMgr::Instance().GetBus();
    }
    static void TapBus(SchoolBus& bus) {
        const eng::Vector3 at = bus.transform().position();
        game::InputHandlerOutPutAdapter::ProcessClickAtWorld({at.x, at.y});
    }
    SchoolGuestAdWindow* OfferWindow() {
        SchoolGuestAdWindow* found = Showing<SchoolGuestAdWindow>();
        Seconds(0.5f);
        return found;
    }
    // A bus at its stop, tapped: its offer window open, the bus's leaving counted.
    SchoolGuestAdWindow* OfferOnTappedBus(SchoolBus*& bus) {
        CountLeaves();
        bus = BusAtStop();
        if (!bus) return nullptr;
        TapBus(*bus);
        return OfferWindow();
    }
    int leaves = 0;
    void CountLeaves() {
        game::EventMgr::Instance().schoolGuestBusLeave.AddListener(
            eng::Delegate<>::Static("leaves", [this] { ++leaves; }));
    }
};

TEST_F(SchoolBusTest, ReachingSixtyFourExperienceInPlayUnlocksWithoutACooldown) {
    // Starts below the threshold, so that 64 is reached by a change during play.
    SetExp(21);
    int unlocks = 0;
    game::EventMgr::Instance().schoolBusUnlock.AddListener(
        eng::Delegate<>::Static("unlock", [&unlocks] { ++unlocks; }));
    SetExp(63);
    EXPECT_EQ(unlocks, 0);
    SetExp(64);
    // A further gain above 64 must not raise the unlock again, so the count stays at 1.
    SetExp(70);
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(SchoolGuestMgr::Instance().IsCountingDown());
}

TEST_F(SchoolBusTest, AtTheCooldownsEndAFullParkWaitsAndTheBusComesOnceThereIsRoom) {
    SchoolGuestMgr::Instance().StartTiming();
    // Set before the cooldown ends, so its end finds the park full and the bus has to wait.
    services->fullness = 0.75f;
    const double cooled = TimeUntil([] { return !SchoolGuestMgr::Instance().IsCountingDown(); }, 301);
    EXPECT_NEAR(cooled, 300, 0.1);
    RunFrames(10);
    EXPECT_EQ(SchoolGuestMgr::Instance().GetBus(), nullptr) << "0.75 full waits";
    // Just under the limit, which lies above 0.69 and not above 0.75.
    services->fullness = 0.69f;
    game::EventMgr::Instance().guestInParkNumChange.Invoke();
    ASSERT_TRUE(RunUntil([] { return SchoolGuestMgr::Instance().GetBus() != nullptr; }, 1));
    SchoolBus* bus = SchoolGuestMgr::Instance().GetBus();
    const double created = Now();
    // Five frames are a small part of the drive of about 2.09 s, so the tap meets a moving bus.
    RunFrames(5);
    TapBus(*bus);
    RunFrames(20);
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 0) << "a bus driving in takes no tap";
    RunUntil([bus] { return bus->canClick; }, 4);
    const double drive = Now() - created;
    EXPECT_NEAR(drive, 2.09, 0.15);
    EXPECT_NEAR(bus->transform().position().x, -12.6, 0.01);
    EXPECT_EQ(services->Count("school.show"), 1);
}

TEST_F(SchoolBusTest, AGuestCountChangeBringsABusOnlyToACooldownThatEndedInAFullPark) {
    auto& guestCount = game::EventMgr::Instance().guestInParkNumChange;
    SchoolGuestMgr::Instance().StartTiming();
    // There is room now, so only the running cooldown can hold the bus back.
    services->fullness = 0.2f;
    guestCount.Invoke();
    RunFrames(10);
    EXPECT_EQ(SchoolGuestMgr::Instance().GetBus(), nullptr) << "a change during the cooldown brings no bus";
    // Filled again before the cooldown ends; otherwise the bus would come at its end without any
    // guest change.
    services->fullness = 0.75f;
    RunUntil([] { return !SchoolGuestMgr::Instance().IsCountingDown(); }, 301);
    services->fullness = 0.2f;
    guestCount.Invoke();
    // Raised twice without a frame between, so the first call has to use up the wait before a bus
    // is there to see.
    guestCount.Invoke();
    ASSERT_TRUE(RunUntil([] { return SchoolGuestMgr::Instance().GetBus() != nullptr; }, 1));
    SchoolBus* bus = SchoolGuestMgr::Instance().GetBus();
    // A change with the bus already on its way must neither replace it nor send another.
    guestCount.Invoke();
    RunUntil([bus] { return bus->canClick; }, 4);
    Seconds(3);
    EXPECT_EQ(SchoolGuestMgr::Instance().GetBus(), bus);
    EXPECT_EQ(services->Count("school.show"), 1) << "the wait brings one bus";
}

TEST_F(SchoolBusTest, TheFreeBusReleasesFortyChildrenThenLeavesAndTheNextCooldownStarts) {
    SchoolBus* bus = nullptr;
    SchoolGuestAdWindow* window = OfferOnTappedBus(bus);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->freeButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(window->enterAdButton->gameObject().activeInHierarchy());
    EXPECT_EQ(window->descText->text, game::LocalizationMgr::GetText("UI_SchoolGuest_Desc", {"40"}));
    EXPECT_TRUE(services->analytics.empty());

    ASSERT_TRUE(TapRef(window->freeButton));
    // The lock is asked for in the tap itself, and the camera move with it.
    EXPECT_EQ(services->locks, std::vector<float>{5});
    ASSERT_EQ(services->focusedPositions.size(), 1u);
    EXPECT_NEAR(services->focusedPositions[0].x, -12.6, 0.01) << "the camera goes to the stop point";
    EXPECT_NEAR(services->focusedPositions[0].y, -25.6, 0.01);
    // The free use is spent at the accept, while the success is counted only once children are
    // released.
    EXPECT_TRUE(SchoolGuestDataHandler::Instance().IsFreeSchoolGuestUsed());
    const double releaseStart = Now();
    ASSERT_TRUE(RunUntil([this] { return !services->schoolGuests.empty(); }, 1));
    EXPECT_EQ(SchoolGuestDataHandler::Instance().GetSchoolGuestSuccTime(), 1) << "counted at the release";
    EXPECT_EQ(services->unlocks, 1);

    // The stop is at x = -12.6, so passing -12.5 is the first clear sign that the bus drives off
    // to the right.
    RunUntil([bus] { return bus->transform().position().x > -12.5f; }, 10);
    const double leaving = Now() - releaseStart;
    ASSERT_EQ(services->schoolGuests.size(), 40u);
    // The children appear one unit right of and above the stop point: -12.6 + 1 and -25.6 + 1.
    EXPECT_NEAR(services->schoolGuests[0].x, -11.6, 0.01);
    EXPECT_NEAR(services->schoolGuests[0].y, -24.6, 0.01);
    // Forty children have 39 gaps of 0.2 s, which is 7.8 s. The bus drives off one gap after the
    // last child, at 8.0 s.
    EXPECT_NEAR(services->schoolGuestTimes.back() - services->schoolGuestTimes.front(), 7.8, 0.1);
    EXPECT_NEAR(leaving, 8.0, 0.15);
    const double out = TimeUntil([this] { return leaves > 0; }, 5);
    EXPECT_NEAR(out, 3.99, 0.15);
    // A free bus does not use up one of the day's ad buses.
    EXPECT_EQ(SchoolGuestDataHandler::Instance().GetSchoolGuestAdTimesToday(), 0);
    EXPECT_TRUE(SchoolGuestMgr::Instance().IsCountingDown());
}

TEST_F(SchoolBusTest, WithoutACameraArrivalTheAcceptStillComesWhenTheLockEnds) {
    // With the free bus spent, the window offers the ad button instead.
    SchoolGuestDataHandler::Instance().UseFreeSchoolGuest();
    // Set before the accept, so the camera's callback never comes and only the end of the lock can
    // carry the accept on.
    services->cameraArrives = false;
    SchoolBus* bus = BusAtStop();
    ASSERT_NE(bus, nullptr);
    // Calls the manager's click entry directly instead of tapping the bus in the scene.
    SchoolGuestMgr::Instance().OnBubbleOrBusClick();
    SchoolGuestAdWindow* window = OfferWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->enterAdButton->gameObject().activeInHierarchy());
    EXPECT_EQ(services->analytics, std::vector<std::string>{"SchoolGuestAdButtonShow"});
    ASSERT_TRUE(TapRef(window->enterAdButton));
    // A repeated tap must not ask for a second ad; adsAsked below stays at 1.
    TapRef(window->enterAdButton);
    const double accepted = TimeUntil([this] { return !services->schoolGuests.empty(); }, 6);
    // The same 5 s that the accept passes to LockFullScreen.
    EXPECT_NEAR(accepted, 5, 0.15);
    EXPECT_EQ(services->adsAsked, 1);
    EXPECT_EQ(services->adPlacements, std::vector<int>{10});
    EXPECT_EQ(SchoolGuestDataHandler::Instance().GetSchoolGuestAdTimesToday(), 1);
    EXPECT_EQ(services->unlocks, 1);
    // Longer than the 8 s release, so a second accept would have shown in the count by now.
    Seconds(10);
    EXPECT_EQ(SchoolGuestDataHandler::Instance().GetSchoolGuestSuccTime(), 1) << "the accept reaches the bus once";
}

TEST_F(SchoolBusTest, TheCloseButtonSendsTheBusAwayAnotherCloseLeavesItTappable) {
    SchoolBus* bus = nullptr;
    SchoolGuestAdWindow* window = OfferOnTappedBus(bus);
    ASSERT_NE(window, nullptr);
    window->Close();  // closed without an answer, as by the back key
    Seconds(1);
    EXPECT_TRUE(bus->canClick);
    TapBus(*bus);
    window = OfferWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TapRef(window->closeButton));
    // Checked without running a frame: the refusal closes the bus to taps at once.
    EXPECT_FALSE(bus->canClick);
    // Exactly one leave also shows that the unanswered close before did not send the bus away.
    EXPECT_TRUE(RunUntil([this] { return leaves == 1; }, 5));
    EXPECT_TRUE(services->schoolGuests.empty());
    EXPECT_TRUE(SchoolGuestMgr::Instance().IsCountingDown());
}

TEST_F(SchoolBusTest, TheTenthAdBusOfTheDayEndsTheCycleWhenItLeaves) {
    // The day's count is written directly, which saves playing ten ad buses.
    SetDaily(game::EveryDayStorageKey::schoolGuestAdTimes, 10);
    CountLeaves();
    SchoolBus* bus = BusAtStop();
    ASSERT_NE(bus, nullptr);
    // Refusing sends the bus off without adding to the count, so the limit is met by the ten set
    // above.
    bus->OnRefuse();
    ASSERT_TRUE(RunUntil([this] { return leaves == 1; }, 5));
    // Below the limit a leaving bus starts the next cooldown, as the close button case shows; at
    // ten it does not.
    EXPECT_FALSE(SchoolGuestMgr::Instance().IsCountingDown());
}

}  // namespace
}  // namespace events1_test

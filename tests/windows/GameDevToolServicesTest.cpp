/*
 * Tests the real services behind the developer tools against the park they act on, calling them
 * directly instead of through the panel. Most checks read a total or a size, call one service and
 * compare the difference, since the booted game may start from any value. For bubble taps a small
 * stand-on-nothing bubble is announced to the bubble manager, because the service can only tap
 * what the manager knows to be showing.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/features/events/IBubbleView.h"
#include "game/features/orders/collections/FunctionalCardWindow.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/input/IClickInScene.h"
#include "game/startup/GameDevToolServices.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

// A bubble on show over nobody; a tap on it is counted.
class TappableBubble : public eng::Component, public game::IBubbleView, public game::IClickInScene {
public:
    int taps = 0;
    // The view is its own component, so a tap aimed at the shown view reaches OnClick on this same
    // object.
    eng::Component* BubbleViewComponent() override { return this; }
    game::GuestBubbleEnum GetGuestBubbleType() const override { return game::GuestBubbleEnum::Word; }
    // No guest stands under this bubble, so the test needs none in the scene.
    game::IBubbleGuest* GetBubbleGuest() override { return nullptr; }
    eng::Vector3 GetBubbleWorldPos() const override { return transform().position(); }
    void Init(game::GuestBubbleEnum, game::IBubbleGuest*) override {}
    void OnClick() override { ++taps; }
};

// The developer tools' neighbours in the booted game.
class GameDevToolServicesTest : public windows_test::WindowTest {
protected:
    // The real implementation, held by value and not installed globally, so there is nothing to
    // undo afterwards.
    game::GameDevToolServices services;
};

TEST_F(GameDevToolServicesTest, TheEventTotalsTheCameraAndTheGuestsAreTheParksOwn) {
    // The three totals are read first, because one call has to raise each of them by exactly one.
    const int hunts = game::TreasureHuntDataHandler::Instance().GetTreasureHuntTotalStartTimes();
    const int airplanes = game::AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes();
    const int orders = game::OrderSystemDataHandler::Instance().GetOrderFinishedTimes();
    services.AddOneToEventTotals();
    EXPECT_EQ(game::TreasureHuntDataHandler::Instance().GetTreasureHuntTotalStartTimes(), hunts + 1);
    EXPECT_EQ(game::AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes(), airplanes + 1);
    EXPECT_EQ(game::OrderSystemDataHandler::Instance().GetOrderFinishedTimes(), orders + 1);

    game::InputTargetCamera* camera = game::InputTargetCamera::instance;
    ASSERT_NE(camera, nullptr);
    const float size = camera->GetOrzSize();
    // The offset is added to the camera's size, so -1 makes it one smaller and +1 brings it back.
    services.ScaleCamera(-1);
    EXPECT_FLOAT_EQ(camera->GetOrzSize(), size - 1);
    services.ScaleCamera(1);
    EXPECT_FLOAT_EQ(camera->GetOrzSize(), size);

    // Guests arrive over time. Without this wait the counts below could agree at zero and prove
    // nothing.
    ASSERT_TRUE(RunUntil(
        [] { return game::GuestGenMgr::instance && !game::GuestGenMgr::instance->GetAllGuestInScene().empty(); }, 30));
    const auto count = services.CountActiveGuests();
    EXPECT_EQ(count.total, static_cast<int>(game::GuestGenMgr::instance->GetAllGuestInScene().size()));
    // Counts again with the camera's own view test. No frame runs between the service's count and
    // this loop, so no guest can move in or out of view in between.
    int seen = 0;
    for (game::Guest* guest : game::GuestGenMgr::instance->GetAllGuestInScene())
        seen += camera->TickIsCamera(guest->GetPosition());
    EXPECT_EQ(count.inView, seen);
}

TEST_F(GameDevToolServicesTest, TheBubbleOnShowIsTappedAndNoneMeansNoTap) {
    EXPECT_FALSE(services.TapActiveGuestBubble());
    auto* bubble = eng::GameObject::Create("Bubble")->AddComponent<TappableBubble>();
    // Creating the bubble is not enough: it becomes tappable once the manager is told that it
    // shows.
    game::GuestBubbleMgr::Instance().Common().OnBubbleShow(bubble);
    EXPECT_TRUE(services.TapActiveGuestBubble());
    EXPECT_EQ(bubble->taps, 1);
    // After the removal the object still exists, so the unchanged tap count shows that the
    // manager's record decides.
    game::GuestBubbleMgr::Instance().Common().OnBubbleRemove(bubble);
    EXPECT_FALSE(services.TapActiveGuestBubble());
    EXPECT_EQ(bubble->taps, 1);
}

TEST_F(GameDevToolServicesTest, TheCardWindowOpensAndTheAirplaneCountsItsStart) {
    services.OpenFunctionalCardWindow();
    Seconds(0.6f);
    // Guards the front entry read below, which needs a window in the list.
    ASSERT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 1);
    EXPECT_NE(game::WindowMgr::instance->showingWindowList.front()->GetComponent<game::FunctionalCardWindow>(),
              nullptr);

    const int airplanes = game::AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes();
    // The total is checked without any wait, so the start is counted during the call.
    services.StartMoneyAirplane();
    EXPECT_EQ(game::AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes(), airplanes + 1);
}

}  // namespace

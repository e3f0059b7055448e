/*
 * Plays the publicity window and the money airplane in the booted game, with simulated taps,
 * passing time and screenshots. Three clicked bubbles are enough to start either event; the tests
 * then start it directly or through the main page's gather buttons. The publicity path runs from
 * the confirm button through two digit wheels to a request for guests, which the recorder catches.
 * The airplane path waits out the jump, points the camera at the flyer and taps it in the world.
 */
#include <gtest/gtest.h>

#include "game/features/events/Airplane.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/features/events/PublicityBubbleDataHandler.h"
#include "game/features/events/PublicityBubbleMgr.h"
#include "game/features/events/PublicityWindow.h"
#include "game/ui/AirplaneButton.h"
#include "tests/events2/BootedEventsTest.h"

namespace events2_test {
namespace {

class PublicityAndAirplaneSceneTest : public BootedEventsTest {
protected:
    game::PublicityWindow* StartPublicity() {
        for (int i = 0; i < 3; ++i) game::PublicityBubbleMgr::Instance().ClickPublicityBubble({0, 0});
        EXPECT_TRUE(game::PublicityBubbleMgr::Instance().TryStartPublicityEvent());
        game::PublicityWindow* window = nullptr;
        // The window arrives through the callback, which also initialises it. If it has not come
        // after the 0.6 s below, the result is null, so callers check it first.
        game::WindowMgr::instance->ShowAsync<game::PublicityWindow>("PublicityWindow", [&window](auto* w) {
            window = w;
            w->Init();
        });
        Seconds(0.6f);
        return window;
    }
    void Press(eng::GameObject& root, const std::string& path) {
        eng::GameObject* body = testutil::Child(root, path);
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(body->activeInHierarchy()) << path << " is shown";
        // Invokes the click handler directly, so nothing lying over the button can take the tap.
        // The check above makes sure that the button is at least active.
        body->GetComponent<eng::Button>()->onClick.Invoke();
    }
    static int Shown(eng::Text* o, eng::Text* t, const game::PublicityWheel& wheel) {
        // Each wheel turns two texts, and just the front one holds the digit on show; reading the
        // other would give a wrong number.
        eng::Text* front = wheel.front == game::PublicityWheel::Front::O ? o : t;
        return std::stoi(front->text);
    }
};

TEST_F(PublicityAndAirplaneSceneTest, TheCounterSpinsToTheDrawnNumberAndTheGuestsCome) {
    Record();
    SetLanguage(game::LanguageEnum::cn);
    game::PublicityWindow* window = StartPublicity();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->closeMaskBtn.Get(), nullptr) << "no close mask: the spent bubbles' guests are never lost";
    Shot("publicity-open");
    ASSERT_TRUE(TapUi(window->gameObject(), "Body/AffirmBtn"));
    EXPECT_FALSE(window->affirmBtn->gameObject().activeSelf());
    EXPECT_TRUE(window->notTickAffirmBtn->gameObject().activeSelf());
    // Comes on top of the spin that the button has started. The number is read after it, and the
    // checks at the end still expect a single request for guests.
    window->PlayRotate();
    const int n = window->DrawnGuests();
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 8) << "level 1 of the shipped table";
    float t = 0;
    // The limit of 10 s turns a light that never stops into a failed check instead of an endless
    // loop.
    while (window->IsLightRunning() && t < 10) {
        Frame();
        t += eng::Engine::kHeadlessStep;
    }
    EXPECT_FALSE(window->IsLightRunning()) << "the light stops with the units wheel";
    // The number is split over the wheels: 7 shows 0 on the tens wheel and 7 on the units wheel.
    EXPECT_EQ(Shown(window->decadeTxtO.Get(), window->decadeTxtT.Get(), window->Decade()), n / 10);
    EXPECT_EQ(Shown(window->unitTxtO.Get(), window->unitTxtT.Get(), window->Unit()), n % 10);
    Shot("publicity-after-spin");
    EXPECT_TRUE(services->publicityGuests.empty());
    // The guests must not be requested at the stop but 2 s later, so 2.5 s leaves half a second to
    // spare.
    Seconds(2.5f);
    ASSERT_EQ(services->publicityGuests.size(), 1u) << "two seconds after the stop";
    EXPECT_EQ(services->publicityGuests[0], n);
    ASSERT_EQ(services->focus.size(), 1u);
    EXPECT_EQ(services->focus[0].second, game::IBubbleEventServices::FocusLevel10);
    EXPECT_EQ(Window<game::PublicityWindow>(), nullptr);
    EXPECT_EQ(game::PublicityBubbleDataHandler::Instance().GetGuestNum(), 0);
}

TEST_F(PublicityAndAirplaneSceneTest, AWindowGoneBeforeItsEndStillSendsTheGuests) {
    Record();
    game::PublicityWindow* window = StartPublicity();
    ASSERT_NE(window, nullptr);
    // The confirm button has not been pressed, so the guests must be sent by the window's end
    // alone, within one frame.
    eng::Object::Destroy(&window->gameObject());
    Frame();
    ASSERT_EQ(services->publicityGuests.size(), 1u);
    EXPECT_GE(services->publicityGuests[0], 5);
}

TEST_F(PublicityAndAirplaneSceneTest, TheWheelsStepAsFarAsTheirDigitsNeed) {
    game::PublicityWheel wheel;
    wheel.toMaxSpeed = {0.3f, 0.2f, 0.15f, 0.1f, 0.05f};
    wheel.toMinSpeed = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.55f, 0.75f};
    struct Case {
        // The ramps take 5 + 9 = 14 steps, and the full-speed steps fill up to the target digit.
        // From 0 to 3 that is 9, as 14 + 9 = 23 ends on 3; for 7 it is 3, as 14 + 3 = 17.
        int target, fullSpeed;
    } cases[] = {{3, 9}, {7, 3}, {0, 6}, {5, 1}, {9, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(wheel.FullSpeedSteps(c.target, 0), c.fullSpeed) << c.target;
        EXPECT_EQ((0 + static_cast<int>(wheel.StepsTo(c.target).size())) % 10, c.target) << "ends on its digit";
    }
}

TEST_F(PublicityAndAirplaneSceneTest, TheMoneyAirplaneFliesWithItsCountdown) {
    SetLanguage(game::LanguageEnum::cn);
    for (int i = 0; i < 3; ++i) game::AirplaneBubbleMgr::Instance().ClickAirplaneBubble({0, 0});
    ASSERT_TRUE(game::AirplaneBubbleMgr::Instance().TryStartAirplaneEvent());
    // Long enough for the jump of about 1.6 s to end, since the flyer takes no taps before it
    // flies.
    Seconds(2.5f);
    auto* mgr = game::AirplaneGiveMoneyEventMgr::instance;
    ASSERT_NE(mgr, nullptr);
    game::Airplane* flyer = mgr->CurAirplane();
    ASSERT_NE(flyer, nullptr);
    EXPECT_TRUE(flyer->IsFlying());
    ASSERT_NE(game::AirplaneButton::instance, nullptr);
    EXPECT_TRUE(game::AirplaneButton::instance->gameObject().activeInHierarchy());
    // The tap goes through the camera, so the flyer has to be in view first. Its position is read
    // anew each time because it keeps moving.
    LookAt(flyer->transform().position());
    Shot("airplane-countdown");
    TapWorld(flyer->transform().position() + eng::Vector3{0, 0.8f, 0});
    EXPECT_EQ(flyer->GetClickTimes(), 1) << "a player's tap reaches the flyer";
    Seconds(0.3f);
    LookAt(flyer->transform().position());
    Shot("airplane-tapped");
}

TEST_F(PublicityAndAirplaneSceneTest, TheMainPagesGatherBubblesStartTheEvents) {
    for (int i = 0; i < 3; ++i) game::AirplaneBubbleMgr::Instance().ClickAirplaneBubble({0, 0});
    Seconds(1);
    // The airplane button sits directly under the main page, so its parent is the root for both
    // gather paths below.
    eng::GameObject* mainPage = &game::AirplaneButton::instance->gameObject().transform().parent()->gameObject();
    // The main task's panel lies over the side column in the shipped layout, so the button is pressed directly.
    Press(*mainPage, "AirplaneGather/Body");
    Seconds(0.5f);
    // The three bubbles are used up by the start, so a second airplane would need new ones.
    EXPECT_EQ(game::AirplaneBubbleDataHandler::Instance().GetTheBubbleNumOfAirplaneToday(), 0) << "spent by the tap";
    EXPECT_EQ(game::AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes(), 1);

    for (int i = 0; i < 3; ++i) game::PublicityBubbleMgr::Instance().ClickPublicityBubble({0, 0});
    Seconds(1);
    Press(*mainPage, "PublicityGather/Body");
    Seconds(0.8f);
    // Here the main page opens the window itself, unlike in StartPublicity, so this covers the
    // link from the button to the window.
    game::PublicityWindow* window = Window<game::PublicityWindow>();
    ASSERT_NE(window, nullptr) << "the gather bubble opens the publicity window";
    ASSERT_TRUE(TapUi(window->gameObject(), "Body/AffirmBtn"));
    EXPECT_GE(window->DrawnGuests(), 5) << "its confirm button spins";
}

}  // namespace
}  // namespace events2_test

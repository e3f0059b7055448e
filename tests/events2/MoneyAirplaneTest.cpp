/*
 * Flies the money airplane in simulated frames and checks what its taps pay and when it jumps,
 * slows down and leaves. SetUp boots the game with a controllable income and a flyer built on
 * request, then creates the event manager. Most tests call Launch, which starts the event and runs
 * frames until the flyer takes taps, and then read the coins and the recorder. Time passes only
 * through Run, RunUntil or a direct RunFrame, so calls between them happen at the same instant.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/input/BoxCollider2D.h"
#include "game/features/events/Airplane.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/AirplaneGiveMoneyEventDataHandler.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/rules/GuestProfitRules.h"
#include "tests/events2/BubbleEventsTestSupport.h"

namespace events2_test {
namespace {

// Length of one simulated frame in seconds: 45 frames make a second, so 1.6 s is 72 frames.
constexpr float kStep = 1.0f / 45;

class MoneyAirplaneTest : public BubbleEventsTest {
protected:
    void SetUp() override {
        BubbleEventsTest::SetUp();
        // These must be in tables_ before Boot, which copies the map into the config reader.
        for (const char* name : {"guest_config", "guest_level_config"}) tables_[name] = *Shipped(name);
        Boot();
        // Reads the member at every query, so a test can change the income in the middle of a
        // flight.
        Money().SetIncomeQuery([this] { return income; });
        game::GuestDataHandler::Instance().TryUnlockGuest(60000);
        game::GuestDataHandler::Instance().TryUnlockGuest(60001);
        factor = game::GuestProfitRules::GetGuestCurProfit(60001, 90000);
        // A failure here leaves SetUp before mgr exists, and GoogleTest then skips the test body,
        // so no test runs with a null manager.
        ASSERT_GT(factor, 0) << "the airplane pays at an unlocked guest's rate";
        services->makeAirplane = [this] { return MakeFlyer(); };
        mgr = Make<game::AirplaneGiveMoneyEventMgr>("AirplaneGiveMoneyEventMgr");
    }
    game::AirplaneGiveMoneyEventDataHandler& Money() { return game::AirplaneGiveMoneyEventDataHandler::Instance(); }

    // The flyer as its template makes it: skeleton, renderer and tap area, at the view's centre.
    eng::GameObject* MakeFlyer() {
        eng::GameObject* go = eng::GameObject::Create("Airplane");
        go->transform().SetPosition({3, 6, 0});
        auto* skeleton = go->AddComponent<eng::SkeletonAnimation>();
        skeleton->SetSkeletonData(eng::SkeletonData::Parse(
            *ReadText(std::filesystem::path(SNOWFIELD_SOURCE_ASSETS) / "Skeleton" / "Airplane.json"), "Airplane"));
        // Initialize builds the skeleton from its data, so the data has to be set first.
        skeleton->Initialize(true);
        auto* collider = go->AddComponent<eng::BoxCollider2D>();
        auto* airplane = go->AddComponent<game::Airplane>();
        // One component fills both roles, animation and renderer.
        airplane->deerSke = skeleton;
        airplane->meshRenderer = skeleton;
        airplane->boxCollider2D = collider;
        return go;
    }
    game::Airplane* Flyer() { return mgr->CurAirplane(); }
    // Frames of the headless step until the predicate holds; the seconds it took, or -1.
    template <class Pred>
    float RunUntil(Pred pred, float limit) {
        // The condition is tested before each frame, so one that already holds returns 0 with no
        // frame run. The -1 for a condition that never holds lies outside the ranges the tests
        // expect, so a timeout fails them too.
        for (float t = 0; t < limit; t += kStep) {
            if (pred()) return t;
            eng::Engine::RunFrame(kStep);
        }
        return pred() ? limit : -1;
    }
    void Run(float seconds) {
        // Runs whole frames and so rounds up: 0.05 s takes three frames, about 0.067 s.
        for (float t = 0; t < seconds; t += kStep) eng::Engine::RunFrame(kStep);
    }
    game::Airplane* Launch() {
        mgr->StartEvent({});
        EXPECT_NE(Flyer(), nullptr);
        // The lower bound of 1.5 s fails both a flyer that skips the jump and the -1 of one that
        // does not fly within 2 s.
        EXPECT_GE(RunUntil([this] { return Flyer()->IsFlying(); }, 2), 1.6f - 0.1f) << "the jump comes first";
        return Flyer();
    }

    // At the rate of 1.1 this gives a formula of 660, and 660 * 23 / 30 = 506 coins per tap.
    game::BigNumber income{600};
    float factor = 1;
    game::AirplaneGiveMoneyEventMgr* mgr = nullptr;
};

TEST_F(MoneyAirplaneTest, EachTapPaysTheFormulaTimesTwentyThreeOverThirty) {
    struct Case {
        double formula, perTap;
    } cases[] = {{660, 506}, {1.1e40, 8.433333e39}, {0, 0}};
    for (const Case& c : cases) {
        Money().curProfitFormula = game::BigNumber(c.formula);
        // The tolerance grows with the amount, and the added 1e-9 keeps it above zero for the case
        // that pays nothing.
        EXPECT_NEAR(Money().GetCoinNumOneClick().GetDoubleValue(), c.perTap, c.perTap * 1e-6 + 1e-9) << c.formula;
    }
    // Above the largest float, about 3.4e38, so a float anywhere in the calculation would turn the
    // result infinite.
    income = game::BigNumber(1e40);
    Money().SetCurProfitFormula();
    EXPECT_TRUE(std::isfinite(Money().GetCoinNumOneClick().GetDoubleValue())) << "no float overflow";
}

TEST_F(MoneyAirplaneTest, ThirtyTapsPayTheFlyerAndTheIncomeOfTheFirstTapHolds) {
    game::Airplane* flyer = Launch();
    ASSERT_NEAR(factor, 1.1, 1e-6) << "the shipped rate of the airplane's guest";
    const double perTap = 506;
    const double before = Coins();
    flyer->OnClick();
    // Ten times the income after the first tap. If later taps read it again they would pay 5060
    // each; with the rate held, 30 * 506 = 15180.
    income = game::BigNumber(6000);
    for (int i = 1; i < 30; ++i) {
        flyer->OnClick();
        Run(0.05f);
    }
    EXPECT_NEAR(Coins() - before, 15180, 0.01) << "a later income rise keeps the first tap's rate";
    ASSERT_EQ(services->coinTexts.size(), 30u);
    EXPECT_NEAR(services->coinTexts.back().GetDoubleValue(), perTap, 0.01);
    EXPECT_EQ(services->airplaneBursts, 30);
    EXPECT_FLOAT_EQ(Daily("AirplaneEventHappenedCountToday"), 1) << "counted once, at the first tap";
    EXPECT_TRUE(flyer->GetIsFinishClick());
    EXPECT_TRUE(mgr->IsAirplaneNull());
    eng::Engine::RunFrame(kStep);
    EXPECT_TRUE(flyer->IsLeaving()) << "the 30th tap leaves on the next frame";
    const double paid = Coins();
    flyer->OnClick();
    EXPECT_EQ(Coins(), paid) << "a leaving flyer takes no tap";
}

TEST_F(MoneyAirplaneTest, AnUntappedFlyerIsGoneAtThirtyOnePointSixSeconds) {
    mgr->StartEvent({});
    eng::GameObject* flyer = &Flyer()->gameObject();
    // The Ref turns false once the object is destroyed, which the plain pointer cannot show. The
    // time runs from StartEvent, so it includes the jump.
    eng::Ref<eng::GameObject> ref(flyer);
    const float gone = RunUntil([&ref] { return !ref; }, 40);
    EXPECT_NEAR(gone, 31.6f, 0.1f);
    EXPECT_EQ(services->buttonInits, 1);
    EXPECT_EQ(services->AnalyticsCount(game::BubbleEventsAnalyticsEnum::AriseRichManAirplane), 1);
}

TEST_F(MoneyAirplaneTest, TapsHalfASecondApartSlowItForOneAndAHalfSeconds) {
    game::Airplane* flyer = Launch();
    flyer->OnClick();
    EXPECT_TRUE(flyer->IsSlowed());
    Run(0.5f);
    flyer->OnClick();
    // Measured from the second tap, so about 1 s is expected here; with the 0.5 s already run it
    // makes 1.5 s from the first tap.
    const float slowed = RunUntil([flyer] { return !flyer->IsSlowed(); }, 3);
    EXPECT_NEAR(0.5f + slowed, 1.5f, 0.1f);
    EXPECT_NEAR(flyer->deerSke->animationState()->timeScale, 1, 1e-6);
}

TEST_F(MoneyAirplaneTest, AFlyerGoneWithBubblesForAnotherEventShowsTheGatherBubble) {
    game::Airplane* flyer = Launch();
    for (int i = 0; i < 3; ++i) game::AirplaneBubbleMgr::Instance().ClickAirplaneBubble({0, 0});
    // Drops what the bubble clicks recorded, so that the one call expected below comes from the
    // flyer's end.
    services->side.clear();
    eng::Object::Destroy(&flyer->gameObject());
    eng::Engine::RunFrame(kStep);
    ASSERT_EQ(services->side.size(), 1u);
    EXPECT_EQ(services->side[0].bubble, game::IBubbleEventServices::AirplaneBubble);
    EXPECT_FALSE(services->side[0].isHide);
}

TEST_F(MoneyAirplaneTest, TheTutorialFlyerWaitsWithItsClockHeldAndIgnoresEarlyTaps) {
    mgr->ShowAirplane();
    game::Airplane* flyer = Flyer();
    flyer->SetIsTutorial(true);
    // Longer than the 31.6 s after which an untapped flyer is gone, so it can still be here only
    // if its clock stands still.
    Run(40);
    ASSERT_TRUE(mgr->CurAirplane()) << "the total time waits for the tutorial";
    EXPECT_FALSE(flyer->IsFlying());
    EXPECT_EQ(services->buttonPauses, 1);
    const double before = Coins();
    flyer->OnClick();
    EXPECT_EQ(Coins(), before) << "a tap before the flight does nothing";
    EXPECT_FALSE(flyer->IsSlowed());
    // Starts the flight within the call: no frame runs before the next check, and the tap after it
    // already pays.
    flyer->ContinueForTutorial();
    EXPECT_TRUE(flyer->IsFlying());
    EXPECT_EQ(services->buttonContinues, 1);
    flyer->OnClick();
    EXPECT_NEAR(Coins() - before, 506, 0.01);
}

TEST_F(MoneyAirplaneTest, TheGatherBubbleStartsTheFlyer) {
    for (int i = 0; i < 3; ++i) game::AirplaneBubbleMgr::Instance().ClickAirplaneBubble({0, 0});
    int shown = 0;
    // Has to listen before the start, because the event is raised inside TryStartAirplaneEvent and
    // no frame follows.
    game::EventMgr::Instance().airPlaneShow.AddListener(
        eng::Delegate<game::Airplane*>::Static("shown", [&shown](game::Airplane*) { ++shown; }));
    ASSERT_TRUE(game::AirplaneBubbleMgr::Instance().TryStartAirplaneEvent());
    EXPECT_NE(Flyer(), nullptr);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace events2_test

#include <gtest/gtest.h>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/features/events/hotsell/HotSellFinishWindow.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "tests/eventtutorials/EventTutorialFixture.h"

namespace eventtutorials_test {
namespace {

using game::HotSellAirBall;
using game::HotSellMgr;

// The hot-sell balloon on the shipped game, which keeps one balloon made before play and shows it again for every
// cooldown: whatever the showing before did with it, the next one starts as the first did.
class HotSellBalloonReuseTest : public EventTutorialTest {
protected:
    // The tutorial's balloon, with a listener of its showing on the tap.
    HotSellAirBall* TutorialBalloon() {
        BootBefore("hotSell", 119);
        GainExp(1);
        if (!WaitForWord(Text("tutorialHotSell2"), 2)) return nullptr;
        HotSellAirBall* ball = HotSellMgr::Instance().GetAirBall();
        if (ball) ball->onClick.AddListener(eng::Delegate<>::Static("first showing", [this] { ++firstShowingTaps; }));
        return ball;
    }
    static bool Gone() { return HotSellMgr::Instance().GetAirBall() == nullptr; }
    // A showing of the cooldown's balloon, as the manager brings it when the park is full enough.
    static HotSellAirBall* ShowAgain() {
        HotSellMgr::Instance().DoShowHotAirBalloon(false, nullptr);
        return HotSellMgr::Instance().GetAirBall();
    }
    // What a first showing is: below the park flying in, not tappable before it hovers, on the scene's layer with
    // the light off, hovering after 6.38 s and opening the offer on one tap, heard by no listener of an earlier
    // showing.
    void ExpectAsAFirstShowing(HotSellAirBall& ball, const char* before, const std::string& picture) {
        SCOPED_TRACE(before);
        const int shownAt = eng::Time::frameCount;
        EXPECT_TRUE(ball.gameObject().activeInHierarchy());
        EXPECT_NEAR(ball.transform().position().x, ball.airBallStartPos.x, 1e-4);
        EXPECT_NEAR(ball.transform().position().y, ball.airBallStartPos.y, 1e-4);
        EXPECT_FALSE(ball.canClick);
        EXPECT_EQ(ball.skeAnim->sortingLayerName, "GameSceneTop1");
        EXPECT_EQ(ball.skeAnim->animationState()->GetCurrent(0)->animationName(), "fly");
        EXPECT_FALSE(ball.lightFx->gameObject().activeSelf());
        EXPECT_TRUE(ball.fireFx->gameObject().activeSelf());
        Seconds(3);
        TapBalloon(ball);
        EXPECT_EQ(Showing<game::HotSellPage>(), nullptr) << "a tap during the flight in is ignored";
        RunUntil([&] { return ball.canClick; }, 5);
        const double flight = (eng::Time::frameCount - shownAt) * eng::Engine::kHeadlessStep;
        EXPECT_NEAR(flight, 6.38, 0.15);
        EXPECT_NEAR(ball.transform().position().x, ball.airBallStopPos.x, 0.01);
        EXPECT_NEAR(ball.transform().position().y, ball.airBallStopPos.y, 0.01);
        LookAt(ball);
        Picture(picture);
        const int taps = firstShowingTaps;
        TapBalloon(ball);
        EXPECT_TRUE(RunUntil([] { return Showing<game::HotSellPage>() != nullptr; }, 3));
        EXPECT_FALSE(ball.canClick);
        EXPECT_EQ(firstShowingTaps, taps) << "the first showing's tap listener went with it";
    }
    void LookAt(const HotSellAirBall& ball) {
        const eng::Vector3 at = ball.transform().position();
        eng::Camera::main()->transform().SetPosition({at.x, at.y, -10});
        RunFrames(1);
    }
    // A tap on the balloon where it is, with the camera over it.
    void TapBalloon(HotSellAirBall& ball) {
        LookAt(ball);
        TapWorld(ball.transform().position());
    }

    int firstShowingTaps = 0;
};

TEST_P(HotSellBalloonReuseTest, EveryShowingAfterTheTutorialsOrADeclinedOneStartsAsTheFirst) {
    const eng::Ref<HotSellAirBall> ball(TutorialBalloon());
    ASSERT_NE(ball.Get(), nullptr);
    TapScreen();
    ASSERT_TRUE(WaitForWord(Text("tutorialHotSell1"), 5));
    TapScreen();
    EXPECT_EQ(firstShowingTaps, 1) << "the tutorial's tap is the balloon's own";
    ASSERT_TRUE(RunUntil([] { return Showing<game::HotSellPage>() != nullptr && FingerShown(); }, 8));
    TapOn(Showing<game::HotSellPage>()->hotSellPage1.Get()->freeAcceptBtn.Get()->gameObject());
    ASSERT_TRUE(RunUntil([] { return HotSellMgr::Instance().isInHotSell; }, 5));
    ASSERT_TRUE(RunUntil(Gone, 5));
    ASSERT_NE(ball.Get(), nullptr) << "the balloon is given back, not destroyed";
    EXPECT_FALSE(ball->gameObject().activeInHierarchy());
    ASSERT_TRUE(RunUntil([] { return !HotSellMgr::Instance().isInHotSell; }, 70));
    ASSERT_TRUE(RunUntil([] { return Showing<game::HotSellFinishWindow>() != nullptr; }, 3));
    Seconds(1);
    TapOn(Showing<game::HotSellFinishWindow>()->acceptBtn.Get()->gameObject());
    ASSERT_TRUE(RunUntil([] { return Showing<game::HotSellFinishWindow>() == nullptr; }, 3));

    int showing = 1;
    for (const char* before : {"after the tutorial's showing", "after a declined showing"}) {
        ASSERT_EQ(ShowAgain(), ball.Get()) << before << ": the kept balloon comes again";
        ExpectAsAFirstShowing(*ball, before, "hotsell-balloon-showing" + std::to_string(++showing));
        game::HotSellPage* page = Showing<game::HotSellPage>();
        ASSERT_NE(page, nullptr);
        Seconds(1.5f);
        TapOn(page->closeMaskBtn.Get()->gameObject());
        ASSERT_TRUE(RunUntil(Gone, 5)) << before;
        EXPECT_FALSE(ball->gameObject().activeInHierarchy());
    }
}

// The tutorial holds its balloon until it is given back: the same balloon shown again later is not the tutorial's,
// which ends instead of lifting, pointing at or tapping someone else's showing.
TEST_P(HotSellBalloonReuseTest, ABalloonGivenBackDuringTheTutorialIsNoLongerTheTutorials) {
    const eng::Ref<HotSellAirBall> ball(TutorialBalloon());
    ASSERT_NE(ball.Get(), nullptr);
    ball->Leave();
    ASSERT_TRUE(RunUntil(Gone, 5));
    ASSERT_EQ(ShowAgain(), ball.Get());
    TapScreen();
    EXPECT_TRUE(Logged("tutorial hotSell: the balloon is gone; it ends here"));
    EXPECT_FALSE(Running());
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(ball->skeAnim->sortingLayerName, "GameSceneTop1");
    Seconds(1);
    EXPECT_EQ(Showing<game::HotSellPage>(), nullptr) << "nobody tapped the new showing";
    EXPECT_EQ(HotSellMgr::Instance().GetAirBall(), ball.Get()) << "the new showing goes on";
}

INSTANTIATE_TEST_SUITE_P(English, HotSellBalloonReuseTest,
                         ::testing::Values(Language{game::LanguageEnum::en, "en"}), LanguageName);

}  // namespace
}  // namespace eventtutorials_test

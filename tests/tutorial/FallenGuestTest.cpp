#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/badbehaviour/BadBehaviourMarkerRef.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/bubbles/GuestBubbleForBadBehaviour.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/startup/tutorialguests/GuestTutorialBadBehaviourCtrl.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace {

using game::BadBehaviourObj;
using game::GuestTutorialBadBehaviourCtrl;

// The bad-behaviour tutorial's fallen guest on the shipped park: made at the slope's fall point with its 503 step,
// it lies under a marker; helped up by taps (or left to its bar), it tells the tutorial 2 s after getting up.
class FallenGuestTest : public tutorial_test::TutorialBootTest {
protected:
    void SetUp() override {
        TutorialBootTest::SetUp();
        SavePassed({"Newer1", "Newer2", "Newer3", "Newer4"});
        BootToPark();
        const eng::Vector3 fall = game::SkiLowZoneMgr::instance->GetGuestFallPosForTutorial();
        guest = game::GuestGenMgr::instance->GenOneGuestForBadBehaviourTutorial(fall);
        ASSERT_NE(guest, nullptr);
        ASSERT_EQ(guest->guestBehaviourMainCtrl->curBehaviour, game::GuestBehaviorEnum::TutorialBadBehaviour);
        ctrl = static_cast<GuestTutorialBadBehaviourCtrl*>(guest->guestBehaviourMainCtrl->GetCurCtrl());
        ctrl->completeEventForTutorial.AddListener(
            game::PlainEvent::Listener::Lambda(counter, "told", [c = counter] { ++*c; }));
        game::InputTargetCamera::instance->SetPos(fall);
        RunFrames(2);
    }

    // The marker as the tutorial receives it: asked for before it exists, handed over once made.
    BadBehaviourObj* Marker() {
        BadBehaviourObj* handed = nullptr;
        ctrl->GetBadBehaviourObj([&handed](BadBehaviourObj* m) { handed = m; });
        RunUntil([&] { return handed != nullptr; }, 2);
        return handed;
    }
    void TapGuest() {
        const eng::Vector3 at = ctrl->GetObjPos();
        const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(at);
        eng::Input::PressTouch(0, {screen.x, screen.y});
        RunFrames(1);
        eng::Input::ReleaseTouch(0, {screen.x, screen.y});
        RunFrames(2);
    }
    static size_t HappyBubbles() { return eng::GameObject::FindObjectsOfType<game::GuestBubbleForBadBehaviour>().size(); }
    void Seconds(float s) { RunUntil([] { return false; }, s); }

    game::Guest* guest = nullptr;
    GuestTutorialBadBehaviourCtrl* ctrl = nullptr;
    std::shared_ptr<int> counter = std::make_shared<int>(0);
};

TEST_F(FallenGuestTest, TappedUpItIsHappyAndTellsTheTutorialTwoSecondsLaterThenLeavesWhenLetGo) {
    BadBehaviourObj* marker = Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->behaviorEnum, game::GuestBehaviorEnum::Fall);
    ctrl->PauseForTutorial();
    const float paused = marker->GetProgress();
    Seconds(3);
    EXPECT_NEAR(marker->GetProgress(), paused, 1e-6) << "paused for the tutorial's words";
    marker->ResumeForTutorial();
    const size_t bubblesBefore = HappyBubbles();
    const game::BadBehaviourMarkerRef held(marker);
    for (int i = 0; i < 12 && held.Get(); ++i) TapGuest();
    EXPECT_FALSE(held.Get()) << "ten taps fill the bar";
    EXPECT_EQ(HappyBubbles(), bubblesBefore + 1);
    EXPECT_EQ(*counter, 0);
    Seconds(2.1f);
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(HappyBubbles(), bubblesBefore) << "the bubble goes with the news";
    // Still lying there (it has no next step) until the tutorial lets it go.
    EXPECT_EQ(guest->guestBehaviourMainCtrl->curBehaviour, game::GuestBehaviorEnum::TutorialBadBehaviour);
    const int life = guest->life();
    ctrl->CompleteTutorial();
    RunFrames(2);
    EXPECT_NE(guest->life(), life) << "removed at once";
}

TEST_F(FallenGuestTest, LeftAloneItsBarFillsInThirtySecondsAndItGetsUpWithoutABubble) {
    BadBehaviourObj* marker = Marker();
    ASSERT_NE(marker, nullptr);
    const size_t bubblesBefore = HappyBubbles();
    Seconds(29);
    EXPECT_EQ(*counter, 0);
    Seconds(1.5f);
    EXPECT_EQ(HappyBubbles(), bubblesBefore);
    Seconds(2.1f);
    EXPECT_EQ(*counter, 1);
    // A marker asked for after it has gone is never handed over (nothing to point at).
    bool handed = false;
    ctrl->GetBadBehaviourObj([&handed](BadBehaviourObj*) { handed = true; });
    EXPECT_FALSE(handed);
}

}  // namespace

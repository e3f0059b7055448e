/*
 * Checks that a misbehaviour's marker is wired to the rest of the game: the main task's go button,
 * the side column's mark and the day's publicity bubbles. A test sets up a marker, lets game
 * seconds pass so its bar fills, taps it or something that leads to it, and then reads the camera,
 * the pointing finger or the bubble count. The marker registers with the shared misbehaviour
 * manager, so a test that starts a second marker first waits for the earlier one to end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/features/events/PublicityBubbleDataHandler.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/state/handlers/MainTaskDataHandler.h"
#include "game/ui/BadBehaviourExclamationMark.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::BadBehaviourObj;
using game::GuestBadBehaviourMgr;

// The main task whose go button leads to a misbehaviour's marker.
constexpr int kHandleBadBehaviourTask = 6;

// The shipped game of a returning player with a misbehaviour's marker (the shipped template) set up over a spot
// of the park, as a litter's is.
class MisbehaviourWiringTest : public windows_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The toast is compared with its English text, so the language is fixed here.
        game::LocalizationMgr::Instance().SetLanguage(game::LanguageEnum::en);
    }
    // Returns null if the template can't be loaded or carries no marker component; callers assert
    // on that before using it.
    BadBehaviourObj* StartMarker(eng::Vector3 at) {
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("Gizmos/BadBehaviourObj.prefab"));
        if (!source) return nullptr;
        spot = eng::GameObject::Create("spot");
        spot->transform().SetPosition(at);
        eng::GameObject* obj = eng::TemplateInstantiator::Instantiate(*source, nullptr);
        auto* marker = obj ? obj->GetComponent<BadBehaviourObj>() : nullptr;
        // The 30 is the bar's length in seconds, on which the waits in the tests rest: 6 s fill 6
        // / 30 = 0.2 of it, 19 s about 0.63.
        if (marker)
            marker->Init({0, 0, 0}, {2, 2, 0}, {0, 0.7f, 0}, 30, &spot->transform(),
                         game::GuestBehaviorEnum::ThrowRubbish, {}, nullptr);
        return marker;
    }
    // The main-task window on task `task`, opened by a tap on the button, and a tap on its go button.
    bool GoToByTaps(int task) {
        // The task is started before the button is refreshed, so that the button stands for this
        // task when it is tapped. False means a tap missed or another window, or none, came up on
        // top.
        game::MainTaskDataHandler::Instance().StartTask(task);
        game::MainTaskButton* button = game::MainTaskButton::instance;
        if (!button) return false;
        button->UpdateShow();
        if (!TapOn(*button, "Clip/Body")) return false;
        Seconds(0.6f);
        auto* window = TopWindow<game::MainTaskWindow>();
        return window && TapOn(*window, "Body/GoToBtn");
    }
    // The last child of the layer is the window on top. Null means that the layer is empty or that
    // the top window is of another type, so a T lying below another window is not found.
    template <class T>
    static T* TopWindow() {
        eng::Transform* layer = game::WindowMgr::instance->layer1.Get();
        if (layer->childCount() == 0) return nullptr;
        return layer->GetChild(layer->childCount() - 1)->gameObject().GetComponent<T>();
    }
    // A touch down and up on a point of the park.
    void TapPark(eng::Vector3 at) {
        const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(at);
        eng::Input::PressTouch(0, {screen.x, screen.y});
        // A frame has to run between down and up, so that the press is seen before the release.
        RunFrames(1);
        eng::Input::ReleaseTouch(0, {screen.x, screen.y});
        RunFrames(2);
    }
    // Near the middle of the screen.
    static bool OnScreen(eng::Vector3 at) {
        // The middle half in both directions: on a screen 1000 wide, x has to lie between 250 and
        // 750.
        const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(at);
        const float w = static_cast<float>(eng::Screen::Width()), h = static_cast<float>(eng::Screen::Height());
        return screen.x > w * 0.25f && screen.x < w * 0.75f && screen.y > h * 0.25f && screen.y < h * 0.75f;
    }
    // Looks only in the target's own hierarchy, so a finger pointing at something else gives null.
    static game::MainTaskFinger* FingerOn(eng::Component& target) {
        return target.gameObject().GetComponentInChildren<game::MainTaskFinger>();
    }

    // What the latest marker was set up over. Another StartMarker call replaces the pointer but
    // does not destroy the earlier object.
    eng::GameObject* spot = nullptr;
};

TEST_F(MisbehaviourWiringTest, TheTaskGoToToastsWithoutAMisbehaviourAndElsePointsAtTheOldest) {
    ASSERT_FALSE(GuestBadBehaviourMgr::Instance().HasRunningBadBehaviour());
    ASSERT_TRUE(GoToByTaps(kHandleBadBehaviourTask));
    Seconds(0.3f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"No guest is misbehaving right now"});
    EXPECT_EQ(TopWindow<game::MainTaskWindow>(), nullptr);

    Seconds(2);
    BadBehaviourObj* marker = StartMarker({6, -4, 0});
    ASSERT_NE(marker, nullptr);
    // The marker has to begin out of view, or the check after the tap would pass without the
    // camera moving.
    ASSERT_FALSE(OnScreen(marker->transform().position()));
    ASSERT_TRUE(GoToByTaps(kHandleBadBehaviourTask));
    Seconds(3);
    EXPECT_TRUE(OnScreen(marker->transform().position())) << "the camera went to the marker";
    EXPECT_EQ(TopWindow<game::MainTaskWindow>(), nullptr);
    game::MainTaskFinger* finger = FingerOn(*marker);
    ASSERT_NE(finger, nullptr);
    // The tap may destroy the finger, which would leave the raw pointer dangling. The reference
    // turns false instead, so destroyed and merely flagged as removed both count as gone.
    const eng::Ref<game::MainTaskFinger> held(finger);
    const float before = marker->GetProgress();
    TapPark(marker->transform().position());
    // A tap adds a tenth of the bar. The tolerance of 0.02 equals 0.6 s of the 30 s bar, room for
    // what it fills by itself during the frames of the tap.
    EXPECT_NEAR(marker->GetProgress(), before + 0.1f, 0.02f) << "the tap reached the marker";
    EXPECT_TRUE(!held || held->hasRemove) << "and took the finger away";
}

TEST_F(MisbehaviourWiringTest, TheSideColumnsMarkFollowsTheOldestMarkerAndItsTapPointsAtIt) {
    BadBehaviourObj* marker = StartMarker({6, -4, 0});
    ASSERT_NE(marker, nullptr);
    game::BadBehaviourExclamationMark* mark = game::BadBehaviourExclamationMark::instance;
    ASSERT_NE(mark, nullptr);
    Seconds(6);
    ASSERT_TRUE(mark->IsWanted());
    ASSERT_NE(mark->progressBar.Get(), nullptr);
    // The mark shows what is left, the reverse of the marker's own bar: after 6 s of 30 the marker
    // is at 0.2 and the mark at 0.8.
    EXPECT_NEAR(mark->progressBar->fillAmount, 1 - marker->GetProgress(), 0.02f);
    EXPECT_NEAR(mark->progressBar->fillAmount, 0.8f, 0.02f);

    // The main-task button's body lies over the column's top slot in the shipped main page (left for the main
    // page's layout); it steps aside so the tap reaches the mark.
    game::MainTaskButton::instance->gameObject().SetActive(false);
    ASSERT_TRUE(TapOn(*mark, "Body"));
    Seconds(3);
    EXPECT_TRUE(OnScreen(marker->transform().position())) << "the camera went to the marker";
    game::MainTaskFinger* finger = FingerOn(*marker);
    ASSERT_NE(finger, nullptr) << "a finger on the marker";
    const eng::Ref<game::MainTaskFinger> held(finger);
    // The marker is only about 14 s into its 30 s here, so the finger goes by its own time and not
    // because the marker ended.
    Seconds(5.2f);
    EXPECT_TRUE(!held || held->hasRemove) << "gone after 5 s";
}

TEST_F(MisbehaviourWiringTest, ALateTapCreditsOnePublicityBubbleOfTheDay) {
    auto& publicity = game::PublicityBubbleDataHandler::Instance();
    // The save may already hold bubbles, so the checks compare with this count and not with zero.
    const int before = publicity.GetPublicityBubbleDto().bubbleNum;
    // Tapped early: nothing.
    BadBehaviourObj* early = StartMarker({6, -4, 0});
    ASSERT_NE(early, nullptr);
    early->OnClick();
    // The limit of 40 s exceeds the 30 s bar, so the marker can end by itself.
    ASSERT_TRUE(RunUntil([] { return !GuestBadBehaviourMgr::Instance().HasRunningBadBehaviour(); }, 40));
    EXPECT_EQ(publicity.GetPublicityBubbleDto().bubbleNum, before);
    // Tapped past 60 %: one, once the bar is full.
    BadBehaviourObj* late = StartMarker({6, -4, 0});
    ASSERT_NE(late, nullptr);
    Seconds(19);
    late->OnClick();
    // The tap alone credits nothing yet. It brings the bar from about 0.63 to 0.73, and the bubble
    // comes once the rest has filled.
    EXPECT_EQ(publicity.GetPublicityBubbleDto().bubbleNum, before);
    ASSERT_TRUE(RunUntil([] { return !GuestBadBehaviourMgr::Instance().HasRunningBadBehaviour(); }, 40));
    EXPECT_EQ(publicity.GetPublicityBubbleDto().bubbleNum, before + 1);
}

}  // namespace

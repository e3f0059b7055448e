/*
 * Checks what the tutorial overlay does to touches and to the elements it covers, lifts or points
 * at. Simulated touches are played over several frames, and two counters tell whether they reached
 * a park object or a page button. The overlay's parts (mask, strips round a hole, one-tap catcher,
 * lifted elements, finger) are shown and hidden separately, so a test that uses several has to
 * take each down again. The finger tests at the end reuse the same set-up for the finger handed to
 * a caller and for the soft hint, which must leave the events it listened on as it found them.
 */
#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/park/input/SceneObjClickListener.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/ui/GameUI.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "support/UiTap.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace {

// The overlay in the booted park of a returning player. A tap is a player's touch through the event system and the
// park's tap routing; "the mascot" is a tappable park object in the middle of the screen, the HUD button is the
// main page's upgrade button (its own action taken off, so it only counts).
class TutorialOverlayTest : public tutorial_test::TutorialBootTest {
protected:
    void SetUp() override {
        TutorialBootTest::SetUp();
        // Saved before the boot that reads it; with the whole chain passed, no starting tutorial
        // covers the park.
        SavePassed({"Newer1", "Newer2", "Newer3", "Newer4"});
        BootToPark();
        eng::Camera* camera = eng::Camera::main();
        ASSERT_NE(camera, nullptr);
        const eng::Vector3 centre = camera->transform().position();
        mascot = eng::GameObject::Create("MascotStandIn");
        // Only x and y come from the camera; with its z as well, the object would sit at the
        // camera itself.
        mascot->transform().SetPosition({centre.x, centre.y, 0});
        mascot->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
        mascot->AddComponent<game::SceneObjClickListener>()->AddListener([this] { ++mascotTaps; });
        hudButton = testutil::Child(game::GameUI::instance->gameObject(), "BottomBar/UpgradeButton");
        ASSERT_NE(hudButton, nullptr);
        auto* button = hudButton->GetComponent<eng::Button>();
        // Both kinds of listener have to go: the persistent ones and those added at run time are
        // cleared separately, and either could still carry out the button's real action on a tap.
        button->onClick.persistent.clear();
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { ++hudTaps; });
        RunFrames(2);
    }

public:
    // Public because the case lambdas below reach these members through a TutorialOverlayTest
    // reference. A TEST_F body belongs to a derived class, which may not use protected members
    // through a reference to its base.
    game::TutorialOverlay& Overlay() { return game::TutorialMgr::instance->Overlay(); }

    // Press and release fall in different frames, so each is there for a frame's input handling.
    // The frames after the release let the click arrive, so callers can check the counters at
    // once.
    void TapAt(eng::Vector2 screen) {
        eng::Input::PressTouch(0, screen);
        RunFrames(1);
        eng::Input::ReleaseTouch(0, screen);
        RunFrames(3);
    }
    eng::Vector2 MascotOnScreen() const {
        const eng::Vector3 p = eng::Camera::main()->WorldToScreenPoint(mascot->transform().position());
        return {p.x, p.y};
    }
    void TapMascot() { TapAt(MascotOnScreen()); }
    void TapHud() { TapAt(testutil::ScreenCentre(*hudButton)); }
    // Objects hold world positions, while ShowClickMask takes the centre of its hole in the main
    // page's local coordinates.
    eng::Vector2 LocalOf(eng::GameObject& go) const {
        return game::TutorialSeams::MainPage().WorldToLocalPos(go.transform().position());
    }
    float Width(const eng::Ref<eng::RectTransform>& strip) { return strip.Get()->sizeDelta().x; }
    float Height(const eng::Ref<eng::RectTransform>& strip) { return strip.Get()->sizeDelta().y; }

    eng::GameObject* mascot = nullptr;
    eng::GameObject* hudButton = nullptr;
    int mascotTaps = 0;
    int hudTaps = 0;
};

TEST_F(TutorialOverlayTest, WhichTapsReachTheParkAndTheHudUnderEachUseOfTheOverlay) {
    // Without the overlay both are tappable.
    TapMascot();
    TapHud();
    ASSERT_EQ(mascotTaps, 1);
    ASSERT_EQ(hudTaps, 1);

    // One use of the overlay and which of the two targets a tap must still reach. The fixture is
    // handed to show as an argument because the lambdas capture nothing.
    struct Case {
        const char* name;
        std::function<void(TutorialOverlayTest&)> show;
        bool mascotReached;
        bool hudReached;
    };
    const Case cases[] = {
        {"invisible blocker", [](TutorialOverlayTest& t) { t.Overlay().ShowMask(0, true); }, false, false},
        {"darkening that lets taps through", [](TutorialOverlayTest& t) { t.Overlay().ShowMask(0.7f, false); },
         true, true},
        {"a hole over the mascot",
         [](TutorialOverlayTest& t) {
             // This mask alone lets both taps through, as the case above shows, so the HUD tap
             // lost here is the work of the strips round the hole.
             t.Overlay().ShowMask(0.7f, false);
             t.Overlay().ShowClickMask(t.LocalOf(*t.mascot), 200, 200);
         },
         true, false},
        {"the catcher", [](TutorialOverlayTest& t) { t.Overlay().BindOnceClickMask([] {}, true); }, false, false},
        {"a lifted button under the finger",
         [](TutorialOverlayTest& t) {
             // The mask blocks, so the HUD tap arrives only because the button is lifted above it;
             // the mascot is not lifted and stays out of reach. The finger drawn over the button
             // must not swallow the tap.
             t.Overlay().ShowMask(0.7f, true);
             t.Overlay().HighLightUi(t.hudButton);
             t.Overlay().ShowFinger(t.hudButton->transform().position(), {});
         },
         false, true},
        {"the finger over the mascot",
         [](TutorialOverlayTest& t) {
             // A mask that passes taps leaves the finger as the one thing that could stop the
             // mascot's tap.
             t.Overlay().ShowMask(0.7f, false);
             t.Overlay().ShowFinger(t.mascot->transform().position(), {});
         },
         true, true},
    };
    for (const Case& c : cases) {
        c.show(*this);
        RunFrames(1);
        // The counters run on through all the cases and already stand at 1 after the taps above,
        // so each case is judged by their growth.
        const int mascotBefore = mascotTaps, hudBefore = hudTaps;
        TapMascot();
        // The catcher goes with its first tap: the HUD tap is judged on a fresh one.
        if (std::string(c.name) == "the catcher") Overlay().BindOnceClickMask([] {}, true);
        TapHud();
        EXPECT_EQ(mascotTaps - mascotBefore, c.mascotReached ? 1 : 0) << c.name;
        EXPECT_EQ(hudTaps - hudBefore, c.hudReached ? 1 : 0) << c.name;
        // Everything is taken down whichever parts the case used, because a part left showing
        // would change the taps of the next case.
        Overlay().HideMask();
        Overlay().HideClickMask();
        Overlay().HideFinger();
        Overlay().ResumeHighLightUi(hudButton);
        if (auto* catcher = Overlay().fullScreenClickMask.Get()) catcher->gameObject().SetActive(false);
        RunFrames(1);
    }
}

TEST_F(TutorialOverlayTest, TheHoleStripsFollowTheHoleAndNeverGoNegative) {
    // The strip heights below rest on this page height, half of which is 667. The widths add up to
    // a page 750 wide, half of which is 375.
    ASSERT_NEAR(game::TutorialSeams::MainPage().ScreenHeight(), 1334, 1e-3);
    // Each strip reaches from an edge of the page to the hole. For a 200 x 200 hole centred at
    // (100, -300): left 375 + 100 - 100 = 375, right 375 - 100 - 100 = 175, up 667 + 300 - 100 =
    // 867, down 667 - 300 - 100 = 267.
    Overlay().ShowClickMask({100, -300}, 200, 200);
    EXPECT_FLOAT_EQ(Width(Overlay().leftClickMask), 375);
    EXPECT_FLOAT_EQ(Width(Overlay().rightClickMask), 175);
    EXPECT_FLOAT_EQ(Height(Overlay().upClickMask), 867);
    EXPECT_FLOAT_EQ(Height(Overlay().downClickMask), 267);
    // Centred, the hole takes 100 from each half: 375 - 100 = 275 and 667 - 100 = 567.
    Overlay().ShowClickMask({0, 0}, 200, 200);
    EXPECT_FLOAT_EQ(Width(Overlay().leftClickMask), 275);
    EXPECT_FLOAT_EQ(Width(Overlay().rightClickMask), 275);
    EXPECT_FLOAT_EQ(Height(Overlay().upClickMask), 567);
    EXPECT_FLOAT_EQ(Height(Overlay().downClickMask), 567);
    // A hole at the very edge leaves no strip on that side, not a negative one.
    Overlay().ShowClickMask({-370, 660}, 200, 200);
    // Without the lower limit, left would be 375 - 370 - 100 = -95 and up 667 - 660 - 100 = -93.
    EXPECT_FLOAT_EQ(Width(Overlay().leftClickMask), 0);
    EXPECT_FLOAT_EQ(Height(Overlay().upClickMask), 0);
}

TEST_F(TutorialOverlayTest, TheWordAndClickHidesBothBeforeItsHandlerAndASecondBindReplacesTheFirst) {
    std::vector<std::string> seen;
    // The handler writes down what is showing at the moment it is called; the same check after the
    // tap could not tell hiding before the handler from hiding after it.
    Overlay().CommonShowWordAndClick("first", {0, 0}, [&] {
        seen.push_back(std::string(Overlay().wordContainer.Get()->activeSelf() ? "word shown" : "word hidden") +
                       (Overlay().IsMaskShown() ? ", mask shown" : ", mask hidden"));
    }, 0.7f, true);
    EXPECT_EQ(Overlay().wordText.Get()->text, "first");
    EXPECT_TRUE(Overlay().clickToContinueText.Get()->gameObject().activeSelf());
    // The touch lands where the mascot stands, but the catcher takes it, so the mascot's counter
    // stays at 0.
    TapMascot();
    EXPECT_EQ(seen, std::vector<std::string>{"word hidden, mask hidden"});
    EXPECT_EQ(mascotTaps, 0);

    int first = 0, second = 0;
    Overlay().BindOnceClickMask([&] { ++first; }, false);
    // Binding again before any tap discards the first handler. Of the two taps below, one goes to
    // this handler and the other falls through to the mascot.
    Overlay().BindOnceClickMask([&] { ++second; }, false);
    EXPECT_FALSE(Overlay().clickToContinueText.Get()->gameObject().activeSelf());
    TapMascot();
    TapMascot();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(mascotTaps, 1);  // the catcher went with its one tap
}

TEST_F(TutorialOverlayTest, LiftingKeepsTheFirstHomeAndADestroyedLiftIsForgotten) {
    // Read before the lift, which moves the button under another parent.
    eng::Transform* home = hudButton->transform().parent();
    const eng::Vector3 at = hudButton->transform().position();
    Overlay().HighLightUi(hudButton);
    // By now the button's parent is the overlay's container. Taking that for its home would lose
    // the real one, so a second lift leaves the entry alone and only logs.
    Overlay().HighLightUi(hudButton);
    EXPECT_TRUE(Logged("HighLightUI: UpgradeButton is lifted already"));
    EXPECT_EQ(Overlay().LiftedCount(), 1u);
    EXPECT_TRUE(Overlay().fixSortingOrderUIContainer.Get()->activeSelf());
    // The button changes parent but keeps its world position, so it does not jump on the screen.
    EXPECT_NEAR(hudButton->transform().position().x, at.x, 1e-4);
    Overlay().ResumeHighLightUi(hudButton);
    EXPECT_EQ(hudButton->transform().parent(), home);
    EXPECT_FALSE(Overlay().fixSortingOrderUIContainer.Get()->activeSelf());
    // The button is no longer lifted, so there is no entry to restore and the call ends in a log
    // line.
    Overlay().ResumeHighLightUi(hudButton);
    EXPECT_TRUE(Logged("ResumeHighLightUI error, rt is null"));
    Overlay().HighLightUi(nullptr);
    EXPECT_TRUE(Logged("HighLightUI error, go is null"));

    // A lifted popup destroyed while lifted: its entry goes and the container hides.
    auto* popup = eng::GameObject::CreateWith<eng::RectTransform>("Popup", home);
    Overlay().HighLightUi(popup);
    EXPECT_EQ(Overlay().LiftedCount(), 1u);
    // The popup goes without a ResumeHighLightUi, so the overlay has to drop the dead entry by
    // itself; otherwise the container would stay shown with nothing in it.
    eng::Object::DestroyImmediate(popup);
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
    EXPECT_FALSE(Overlay().fixSortingOrderUIContainer.Get()->activeSelf());
}

// A part lifted out of a panel that is then destroyed has no home to go back to: it goes too, rather than staying
// drawn above the mask or being put back at the scene's root.
TEST_F(TutorialOverlayTest, ALiftedPartWhoseHomeIsGoneGoesWithIt) {
    eng::Transform* page = hudButton->transform().parent();
    auto* panel = eng::GameObject::CreateWith<eng::RectTransform>("Panel", page);
    auto* part = eng::GameObject::CreateWith<eng::RectTransform>("Part", &panel->transform());
    // The Ref reads as null once its object is destroyed, while the raw pointer would dangle; the
    // check at the end needs the Ref.
    const eng::Ref<eng::GameObject> lifted(part);
    Overlay().HighLightUi(part);
    ASSERT_EQ(Overlay().LiftedCount(), 1u);
    // Lifting took the part out of the panel's children, so destroying the panel does not take it
    // along.
    eng::Object::DestroyImmediate(panel);
    ASSERT_NE(lifted.Get(), nullptr) << "lifted out, it outlived its panel";

    // Putting it back finds no home: nothing is re-parented to the root, and the part goes.
    Overlay().ResumeHighLightUi(part);
    // The part is looked at only after a frame, as its destruction need not be immediate.
    RunFrames(1);
    EXPECT_EQ(lifted.Get(), nullptr);
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
    EXPECT_FALSE(Overlay().fixSortingOrderUIContainer.Get()->activeSelf());
}

}  // namespace

namespace {

// Adds nothing to its base; it gives the finger tests a suite name of their own.
class TutorialFingerTest : public TutorialOverlayTest {};

TEST_F(TutorialFingerTest, TheMainTaskFingerIsAShownCopyThatTheCallerOwns) {
    game::TutorialMgr& mgr = *game::TutorialMgr::instance;
    // The manager returns a separate object placed under its own transform; the overlay's finger
    // is neither used nor shown.
    game::MainTaskFinger* finger = mgr.ShowMainTaskFinger<game::MainTaskFinger>();
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->gameObject().activeSelf());
    EXPECT_EQ(finger->transform().parent(), &mgr.transform());
    EXPECT_NE(&finger->gameObject(), Overlay().finger.Get());
    EXPECT_FALSE(Overlay().finger.Get()->activeSelf());
    // Its owner points it at a button; the tap on the button takes it away.
    finger->SetPrent(&hudButton->transform(), {0, 0, 0});
    finger->Remove();
    RunFrames(2);
    EXPECT_FALSE(Overlay().finger.Get()->activeSelf());
}

TEST_F(TutorialFingerTest, TheSoftHintPointsAtTheMarkUntilItsTapOrItsHide) {
    game::TutorialMgr& mgr = *game::TutorialMgr::instance;
    auto& tutorials = game::TutorialDataHandler::Instance();
    auto* button = hudButton->GetComponent<eng::Button>();
    // The second way to end the hint: raising this event hides the finger just as a tap on the
    // button does.
    game::PlainEvent hidden;
    // Not passed yet: no hint.
    mgr.TryShowSoftTutorialOnBadBehaviour(*hudButton, button->onClick, hidden);
    EXPECT_FALSE(Overlay().finger.Get()->activeSelf());

    // The hint is shown only once this key has passed. It is put straight into the list so that no
    // tutorial has to run.
    tutorials.storage.passedTutorialKeyList.push_back("badBehaviour");
    ASSERT_TRUE(mgr.ShouldShowBadBehaviourSortTutorial());
    // Both ways of ending the hint must bring the count back to this value; a listener left behind
    // would add up with each further hint.
    const size_t listeners = button->onClick.listenerCount();
    mgr.TryShowSoftTutorialOnBadBehaviour(*hudButton, button->onClick, hidden);
    EXPECT_TRUE(Overlay().finger.Get()->activeSelf());
    EXPECT_NEAR(Overlay().finger.Get()->transform().position().x, hudButton->transform().position().x, 1e-4);
    TapHud();
    EXPECT_FALSE(Overlay().finger.Get()->activeSelf());
    EXPECT_EQ(button->onClick.listenerCount(), listeners);
    EXPECT_EQ(hidden.size(), 0u);

    mgr.TryShowSoftTutorialOnBadBehaviour(*hudButton, button->onClick, hidden);
    // The button has not been tapped this time, yet the click listener must go as well.
    hidden.Invoke();
    EXPECT_FALSE(Overlay().finger.Get()->activeSelf());
    EXPECT_EQ(button->onClick.listenerCount(), listeners);

    // While a hard tutorial runs the hint waits.
    mgr.isInHardTutorial = true;
    EXPECT_FALSE(mgr.ShouldShowBadBehaviourSortTutorial());
    // Cleared by hand, since no tutorial is running here whose end would do it.
    mgr.isInHardTutorial = false;
}

}  // namespace

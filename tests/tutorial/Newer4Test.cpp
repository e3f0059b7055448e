/*
 * Runs the tutorial that ends the start-up chain, with taps on the mascot in the park as well as
 * on windows and buttons. A boot on a save with three tutorials passed installs a report recorder
 * and a counter for the chain's end. Tests reach the refill window by three taps or by the time
 * limit; from there shared helpers walk to the closing word and check that start-up, guests and
 * the mascot are released. Two further tests cut the process half way and take away both windows'
 * templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/input/InputHandlerMgr.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/state/handlers/MascotDataHandler.h"
#include "game/ui/Plot.h"
#include "game/ui/maintask/FlyTaskImg.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "game/ui/mascot/DeviceMascotHandFlushWindow.h"
#include "support/UiTap.h"
#include "tests/tutorial/RecordingNeighbours.h"
#include "tests/tutorial/MissingAssets.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

using tutorial_test::Language;

// "Newer4" as the shipped game runs it after "Newer3": started by the start-up chain on the real mascot, its refill
// window, the task picture, the main-task button and window, driven by taps. Pictures:
// <temp>/snowfield-tutorial/newer4-<lang>-<step>.png.
class Newer4Test : public tutorial_test::TutorialBootTest, public ::testing::WithParamInterface<Language> {
protected:
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        TutorialBootTest::TearDown();
    }

    void BootAfterNewer3(bool draw) {
        SavePassed({"Newer1", "Newer2", "Newer3"}, GetParam().language);
        Boot();
        if (draw) {
            eng::Screen::SetSize(750, 1334);
            auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
            ASSERT_NE(backend, nullptr);
            eng::Graphics::Install(std::move(backend));
        }
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        // Only two frames pass before the recorder and the counter go in, since they see nothing
        // of what happens earlier and the step's first events are part of the expected list.
        RunFrames(2);
        reports = std::make_shared<tutorial_test::RecordingReports>();
        game::TutorialSeams::Install<game::ITutorialReports>(reports);
        // A new counter for each boot, because one test boots several times and expects a single
        // end each time. The listener holds its own shared reference, so it stays valid when the
        // fixture's pointer is replaced.
        totalEnds = std::make_shared<int>(0);
        auto ends = totalEnds;
        game::EventMgr::Instance().tutorialTotalEnd.AddListener(
            game::PlainEvent::Listener::Lambda(ends, "count", [ends] { ++*ends; }));
    }

    static game::TutorialOverlay& Overlay() { return game::TutorialMgr::instance->Overlay(); }
    static std::string Word() {
        auto* box = Overlay().wordContainer.Get();
        return box->activeSelf() ? Overlay().wordText.Get()->text : "";
    }
    static std::string Text(const std::string& key) { return game::LocalizationMgr::GetText(key); }
    // Puts the number of taps still to go into the localised sentence, so Word13(2) is what the
    // box shows after the first of three.
    static std::string Word13(int left) {
        return game::StrUtil::ReplacePlaceHolders(Text("tutorialNewer_word13"), {std::to_string(left)});
    }
    static game::DeviceMascot& Mascot() { return *game::DeviceMascot::instance; }
    // The guests the mascot's taps have called in this saved game.
    static int Guests() { return game::MascotDataHandler::Instance().GetMascotTotalSuccGenerateGuestNum(); }
    // The trace gets this entry once the start-up queue moves on, so its absence shows that the
    // tutorial still holds the queue.
    bool Continued() const {
        return std::find(trace.begin(), trace.end(), "action queue: pending feature tutorial") != trace.end();
    }
    bool WaitForWord(const std::string& key, double seconds = 10) {
        const std::string text = Text(key);
        return RunUntil([&] { return Word() == text; }, seconds);
    }

    // The mascot is hit through the camera and not as an interface element: a point 0.7 units
    // above its position, say (1, 2.7) for a mascot at (1, 2), is turned into pixels on every
    // call.
    void TapMascot() {
        const eng::Vector3 at = Mascot().transform().position();
        const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint({at.x, at.y + 0.7f, 0});
        TapAt({screen.x, screen.y});
    }
    void TapOn(eng::GameObject& element, const std::string& path = "") {
        ASSERT_TRUE(testutil::Tap(element, path, [this] { RunFrames(1); }));
    }
    template <class W>
    static W* OpenWindow() {
        for (W* w : eng::GameObject::FindObjectsOfType<W>()) return w;
        return nullptr;
    }

    void Picture(const std::string& step) {
        // Lets the shared walk below take pictures in a drawn run and pass over them in one booted
        // without a backend.
        if (!eng::Graphics::Backend()) return;
        RunFrames(2);
        fs::path dir = fs::temp_directory_path() / "snowfield-tutorial";
        fs::create_directories(dir);
        EXPECT_TRUE(eng::Graphics::SaveScreenshot(
            (dir / ("newer4-" + std::string(GetParam().name) + "-" + step + ".png")).string()));
    }

    // From the refill window's free button to the closing word and the tap that ends the tutorial.
    void FinishFromTheRefillWindow() {
        ASSERT_TRUE(RunUntil([] { return OpenWindow<game::DeviceMascotHandFlushWindow>() != nullptr; }, 2));
        Seconds(0.6f);
        auto* refill = OpenWindow<game::DeviceMascotHandFlushWindow>();
        ASSERT_NE(refill, nullptr);
        EXPECT_FALSE(refill->confimBtn->gameObject().activeInHierarchy());
        ASSERT_TRUE(refill->freeBtn->gameObject().activeInHierarchy());
        Picture("refillWindow");
        TapScreenCentre();  // only the lifted free button takes a tap
        ASSERT_NE(OpenWindow<game::DeviceMascotHandFlushWindow>(), nullptr);
        TapOn(refill->freeBtn->gameObject());
        Seconds(0.5f);
        EXPECT_EQ(OpenWindow<game::DeviceMascotHandFlushWindow>(), nullptr);
        // The mascot went into the tutorial with three taps and comes out of the refill with 30.
        EXPECT_EQ(Mascot().remainClickCount, 30);
        EXPECT_EQ(game::MascotDataHandler::Instance().GetRemainWatchAdTime(), 10) << "a free refill";

        EXPECT_EQ(Word(), Text("tutorialNewer_word15"));
        Picture("word15");
        TapScreenCentre();
        EXPECT_EQ(Word(), Text("tutorialNewer_word16"));
        // Kept in a variable because the same picture is looked at again after its flight: it is
        // then hidden, not destroyed.
        auto* picture = game::FlyTaskImg::instance;
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->gameObject().activeInHierarchy()) << "the task picture waits in the middle";
        EXPECT_EQ(Overlay().LiftedCount(), 1u);
        Picture("word16");
        TapScreenCentre();
        // The picture flies into the button, which is lifted with the finger on it.
        ASSERT_TRUE(WaitForWord("tutorialNewer_word17", 4));
        auto* taskButton = game::MainTaskButton::instance;
        ASSERT_NE(taskButton, nullptr);
        EXPECT_TRUE(taskButton->gameObject().activeInHierarchy());
        EXPECT_FALSE(picture->gameObject().activeInHierarchy()) << "the picture is in the button";
        EXPECT_EQ(Overlay().LiftedCount(), 1u);
        Picture("word17");
        TapScreenCentre();
        EXPECT_EQ(OpenWindow<game::MainTaskWindow>(), nullptr) << "the mask blocks all but the button";
        TapOn(taskButton->showMainTaskPageButton->gameObject());
        Seconds(1);
        auto* taskWindow = OpenWindow<game::MainTaskWindow>();
        ASSERT_NE(taskWindow, nullptr);
        EXPECT_EQ(Word(), "");
        Picture("mainTaskWindow");
        TapOn(taskWindow->gameObject(), "Body/CloseBtn");
        Seconds(0.6f);
        EXPECT_EQ(OpenWindow<game::MainTaskWindow>(), nullptr);
        EXPECT_EQ(Word(), Text("tutorialNewer_word18"));
        Picture("word18");
        // Asserted just before the last tap. ExpectCompleted finds the opposite, which pins the
        // release of the start-up queue to that tap.
        EXPECT_FALSE(Continued());
        TapScreenCentre();
    }

    void ExpectCompleted() {
        EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2", "Newer3", "Newer4"}));
        // The whole list is compared, so this also shows that no further tutorial started: that
        // would add a start entry.
        EXPECT_EQ(reports->sdk, (Strings{"complete 4 Newer4"}));
        EXPECT_EQ(*totalEnds, 1);
        EXPECT_TRUE(Continued());
        EXPECT_TRUE(game::GuestGenMgr::instance->_canGenGuest);
        EXPECT_FALSE(game::TutorialMgr::instance->isInHardTutorial);
        EXPECT_FALSE(Overlay().IsMaskShown());
        EXPECT_EQ(Overlay().LiftedCount(), 0u);
        EXPECT_TRUE(Mascot().canClick);
    }

    std::shared_ptr<tutorial_test::RecordingReports> reports;
    std::shared_ptr<int> totalEnds = std::make_shared<int>(0);
};

TEST_P(Newer4Test, ThreeMascotTapsTheFreeRefillAndTheMainTaskEndTheChain) {
    BootAfterNewer3(true);
    EXPECT_FALSE(game::GuestGenMgr::instance->_canGenGuest);
    ASSERT_TRUE(WaitForWord("tutorialNewer_word12"));
    EXPECT_EQ(Mascot().remainClickCount, 3);
    EXPECT_FALSE(Overlay().mask.Get()->raycastTarget) << "the dim lets taps through to the park";
    Picture("word12");

    // The total is kept in the save, so the test compares a difference and not a fixed number.
    const int guestsBefore = Guests();
    TapMascot();
    EXPECT_EQ(Word(), Word13(2));
    Picture("word13");
    TapMascot();
    EXPECT_EQ(Word(), Word13(1));
    TapMascot();
    EXPECT_EQ(Guests(), guestsBefore + 3) << "each tap calls one guest";
    EXPECT_FALSE(Mascot().canClick);
    // The third tap leads straight to word 14; there is no word 13 with a zero in it.
    EXPECT_EQ(Word(), Text("tutorialNewer_word14"));
    Picture("word14");
    TapScreenCentre();
    FinishFromTheRefillWindow();

    ExpectCompleted();
    EXPECT_EQ(reports->events,
              (Strings{"DebugTag_1", "tutorial4Touch", "TutorialNewer16", "TutorialNewer17", "TutorialNewer18",
                       "TutorialNewer19", "TutorialNewer20", "TutorialNewer21", "TutorialNewer22"}));
    // The pass-on timer finds the step over and does nothing.
    Seconds(16);
    // 16 seconds is past the 15-second limit, so a timer still acting would have logged this line
    // by now.
    EXPECT_FALSE(Logged("强制跳过第二部"));
}

TEST_P(Newer4Test, WithoutThreeTapsItPassesOn15SecondsAfterWord12) {
    struct Case {
        int taps;
    };
    for (const Case& c : {Case{0}, Case{2}}) {
        // Each case needs a fresh game. The framework has already run SetUp, so tearing down first
        // keeps the pairs matched, and its own TearDown at the end closes the last case.
        TearDown();
        SetUp();
        // Left in place, the first case's log line would end the second case's wait at once, and
        // its trace entry would fail the check that start-up is still held.
        lines.clear();
        trace.clear();
        BootAfterNewer3(false);
        ASSERT_TRUE(WaitForWord("tutorialNewer_word12"));
        const double shown = eng::Time::time;
        for (int i = 0; i < c.taps; ++i) TapMascot();
        ASSERT_TRUE(RunUntil([this] { return Logged("强制跳过第二部"); }, 16)) << c.taps;
        // The limit runs from word 12 and is not extended by taps: the case with two taps ends at
        // 15 seconds as well.
        EXPECT_NEAR(eng::Time::time - shown, 15, 0.1) << c.taps;
        EXPECT_FALSE(Mascot().canClick);
        EXPECT_EQ(Word(), Text("tutorialNewer_word14"));
        const int guests = Guests();
        TapMascot();  // the mascot takes no tap now; the word's catcher does
        EXPECT_EQ(Guests(), guests);
        // No tap on the screen centre is needed here, because the tap aimed at the mascot above
        // was taken by word 14 and has already sent the step on to the refill window.
        FinishFromTheRefillWindow();
        ExpectCompleted();
        const Strings& e = reports->events;
        EXPECT_NE(std::find(e.begin(), e.end(), "tutorialMascotError"), e.end()) << c.taps;
        EXPECT_EQ(std::count(e.begin(), e.end(), "TutorialNewer17"), 1) << c.taps;
        // The first-touch events come once for any number of taps, so two taps give 1 and no tap
        // gives 0, while TutorialNewer17 comes once in both cases.
        EXPECT_EQ(std::count(e.begin(), e.end(), "TutorialNewer16"), c.taps > 0 ? 1 : 0) << c.taps;
        EXPECT_EQ(std::count(e.begin(), e.end(), "tutorial4Touch"), c.taps > 0 ? 1 : 0) << c.taps;
    }
}

TEST_P(Newer4Test, KilledAfterTwoMascotTapsItStartsAgainWithThreeTapsWithoutTheStory) {
    BootAfterNewer3(false);
    ASSERT_TRUE(WaitForWord("tutorialNewer_word12"));
    TapMascot();
    TapMascot();
    ASSERT_EQ(Word(), Word13(1));

    // The process dies here; the next start finds the same save.
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    RegisterTypes();
    lines.clear();
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    ASSERT_TRUE(WaitForWord("tutorialNewer_word12"));
    EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2", "Newer3"}));
    EXPECT_TRUE(eng::GameObject::FindObjectsOfType<game::Plot>().empty());
    EXPECT_TRUE(game::TutorialMgr::instance->isInHardTutorial);
    // Three and not one: the two taps made before the kill were not kept for the next start.
    EXPECT_EQ(Mascot().remainClickCount, 3);
    TapMascot();
    EXPECT_EQ(Word(), Word13(2)) << "the count starts again at three";
}

// The refill window and the main-task window have no templates in this install: each open is reported as failed,
// and the chain goes on past it instead of waiting under a mask: without a refill word 15 (the mascot is rested) is
// left out for the task's word 16, and without the task window the closing word 18 follows; the first-start chain
// ends as it does with the windows.
TEST_P(Newer4Test, WindowsThatCannotOpenAreGonePastAndTheChainEnds) {
    BootAfterNewer3(true);
    tutorial_test::MissingAssets missing(
        {"WindowPrefab/DeviceMascotHandFlushWindow.prefab", "WindowPrefab/MainTaskWindow.prefab"});
    ASSERT_TRUE(WaitForWord("tutorialNewer_word12"));
    for (int i = 0; i < 3; ++i) TapMascot();
    EXPECT_EQ(Word(), Text("tutorialNewer_word14"));
    // Read after the three taps and before the window would open, so a refill would show as a
    // change.
    const int chancesBefore = Mascot().remainClickCount;
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord("tutorialNewer_word16", 2));
    // Two separate lines are expected, one for the window that failed to open and one from the
    // tutorial that goes on without it.
    EXPECT_TRUE(Logged("show window error, window prefab is not found. key: DeviceMascotHandFlushWindow"));
    EXPECT_TRUE(Logged("tutorial Newer4: the window DeviceMascotHandFlushWindow did not open"));
    EXPECT_EQ(OpenWindow<game::DeviceMascotHandFlushWindow>(), nullptr);
    EXPECT_TRUE(Mascot().canClick);
    EXPECT_EQ(Mascot().remainClickCount, chancesBefore) << "nothing refilled the mascot";
    EXPECT_EQ(std::count(reports->events.begin(), reports->events.end(), "TutorialNewer20"), 0)
        << "word 15's tap never came";
    Picture("noRefillWindow-word16");
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord("tutorialNewer_word17", 4));
    TapOn(game::MainTaskButton::instance->showMainTaskPageButton->gameObject());
    // Word 18 comes without any close button being tapped, since there is no window to close.
    ASSERT_TRUE(WaitForWord("tutorialNewer_word18", 2));
    EXPECT_TRUE(Logged("tutorial Newer4: the window MainTaskWindow did not open"));
    EXPECT_EQ(OpenWindow<game::MainTaskWindow>(), nullptr);
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
    Picture("noTaskWindow-word18");
    TapScreenCentre();
    // The same end state as after a full walk is required here, down to the single completion
    // report and the one end event.
    ExpectCompleted();
}

INSTANTIATE_TEST_SUITE_P(Languages, Newer4Test,
                         ::testing::Values(Language{game::LanguageEnum::en, "en"},
                                           Language{game::LanguageEnum::cn, "cn"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Boots the game as a first run, waits for the story to appear over the park, and follows it
 * through the milestones it reports to analytics. One test leaves the story alone and checks the
 * order and timing of its reports; the other taps through it and checks that the taps replace the
 * time-outs. Time is counted from the frame in which the story was found.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/services/FireBaseAnalysisMgr.h"
#include "game/startup/GameScene.h"
#include "game/ui/EraseHandler.h"
#include "game/ui/Plot.h"
#include "support/UiTap.h"
#include "tests/core/startup/BootFixture.h"

namespace {

using game::Plot;

// A first run of the shipped game: the start-up queue plays the story over the park ("Plot_0" is the start-up
// sequence's own report).
class PlotTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // Recording is switched on before Boot, because the first report, Plot_0, is made during
        // start-up.
        game::FireBaseAnalysisMgr::Instance().recordEvents = true;
        Boot();
        ASSERT_TRUE(RunUntil([this] { return FindPlot() != nullptr; }, 10));
        plot = FindPlot();
        start = eng::Time::time;
    }
    static Plot* FindPlot() {
        auto found = eng::GameObject::FindObjectsOfType<Plot>();
        return found.empty() ? nullptr : found.front();
    }
    // Frames for `seconds`, noting when each story milestone first reaches analytics.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a small floating-point error cannot
        // drop one. A run of one step gives 1.5, cut to 1 frame.
        const int frames = static_cast<int>(seconds / eng::Engine::kHeadlessStep + 0.5);
        for (int i = 0; i < frames; ++i) {
            eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
            // The events are searched after each frame, and a name already in the map is skipped,
            // so the first time it appeared is kept.
            for (const auto& [name, data] : game::FireBaseAnalysisMgr::Instance().events)
                if (name.rfind("Plot_", 0) == 0 && !seen.count(name)) seen[name] = eng::Time::time - start;
        }
    }
    // Keeps order and repeats, so comparing the whole list also proves that no milestone was
    // reported twice.
    std::vector<std::string> Reported() const {
        std::vector<std::string> names;
        for (const auto& [name, data] : game::FireBaseAnalysisMgr::Instance().events)
            if (name.rfind("Plot_", 0) == 0) names.push_back(name);
        return names;
    }
    // Goes through Run rather than bare frames, so that milestones caused by the tap are timed as
    // well.
    void TapScreen(eng::Vector2 at = {375, 300}) {
        eng::Input::PressTouch(0, at);
        Run(eng::Engine::kHeadlessStep);
        eng::Input::ReleaseTouch(0, at);
        Run(eng::Engine::kHeadlessStep);
    }

    Plot* plot = nullptr;
    double start = 0;
    std::map<std::string, double> seen;
};

TEST_F(PlotTest, UntouchedTheStoryMovesOnByItselfAndEndsOnce) {
    ASSERT_NE(plot, nullptr);
    // This reference turns false once the object is destroyed, which the plain plot pointer could
    // not tell.
    eng::Ref<eng::GameObject> story(&plot->gameObject());
    Run(45);
    // Plot_30 and Plot_31 appear when nobody taps; the tapped run below ends without them.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"Plot_0", "Plot_1", "Plot_30", "Plot_2", "Plot_31", "Plot_3", "Plot_4", "Plot_5"}));
    const std::pair<const char*, double> times[] = {
        {"Plot_2", 15}, {"Plot_3", 31.1}, {"Plot_4", 40.15}, {"Plot_5", 42.15}};
    // A milestone that never came reads as 0 from the map and fails here, as the smallest expected
    // time is 15.
    for (const auto& [name, at] : times) EXPECT_NEAR(seen[name], at, 0.2) << name;
    EXPECT_FALSE(story) << "the story removes itself";
}

TEST_F(PlotTest, ATapStartsPageTwoAndThreeLiftsOnThePhotoStartPageThree) {
    Run(0.5);
    TapScreen();
    EXPECT_EQ(Reported(), (std::vector<std::string>{"Plot_0", "Plot_1"})) << "the tap is armed only after 1 s";
    // Brings the story to about 1.5 s, past the first second in which taps are ignored.
    Run(1.0);
    TapScreen();
    EXPECT_EQ(Reported(), (std::vector<std::string>{"Plot_0", "Plot_1", "Plot_2"}));

    // Bands and captions: taps are blocked by the transparent mask.
    Run(0.6);
    EXPECT_TRUE(plot->upperFullScreenMask->gameObject().activeSelf());
    // With the 0.6 s above this makes 3.7 s, just past the 3.6 s that the steps add up to.
    Run(3.1);  // bands 0.5 s + 0.6 s, captions 2 s, then 0.5 s
    EXPECT_FALSE(plot->upperFullScreenMask->gameObject().activeSelf());
    EXPECT_TRUE(plot->finger->activeSelf());

    eng::GameObject& photo = plot->oldPhotoForErase->gameObject();
    const eng::Vector2 at = testutil::ScreenCentre(photo);
    // Each tap ends in one lift of the finger, and the third lift completes the photo.
    for (int lift = 0; lift < 3; ++lift) TapScreen(at);
    Run(0.1);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"Plot_0", "Plot_1", "Plot_2", "Plot_3"}));
    Run(1.0);
    EXPECT_FALSE(photo.activeSelf());
    // Longer than the 11 s or so that the untouched story takes from Plot_3 to Plot_5, so a second
    // ending or a late time-out would be caught.
    Run(16);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"Plot_0", "Plot_1", "Plot_2", "Plot_3", "Plot_4", "Plot_5"}))
        << "no time-out report after the photo, one ending";
}

}  // namespace

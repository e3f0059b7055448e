/*
 * Opens the help book for a rule type and turns its pages by arrow, dot and swipe, checking that
 * page number, strip position, marked dot and visible arrows agree. Pages lie side by side on a
 * strip that moves 754 units to the left per page. Each action is followed by 0.6 s of frames, so
 * the strip has come to rest before its position is read. The last test shortens the book to one
 * page and closes it through the mask.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/ui/help/RuleExplainWindow.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::RuleExplainWindow;
using game::RuleType;

// Helpers that open a book and read its state from the objects on screen, so that the tests check
// what a player would see as well as the window's own page number.
class RuleExplainTest : public windows_test::WindowTest {
protected:
    // Opens the help window; `prepare` may change the window before Init, as a shorter book would be authored.
    RuleExplainWindow* OpenBook(RuleType type, std::function<void(RuleExplainWindow&)> prepare = nullptr) {
        RuleExplainWindow* opened = nullptr;
        game::WindowMgr::instance->ShowAsync<RuleExplainWindow>(
            game::WindowPrefabKeyEnum::ruleExplainWindow, [&](RuleExplainWindow* window) {
                opened = window;
                if (!window) return;
                // Has to run before Init, which sets the book up from the items it finds; the null
                // check above covers a window that failed to load.
                if (prepare) prepare(*window);
                window->Init(type);
            });
        Seconds(0.6f);
        return opened;
    }
    // 0 on the first page, -754 on the second, -1508 on the third.
    static float StripX(RuleExplainWindow& w) { return w.pageParent->Rect()->anchoredPosition().x; }
    // A path that finds nothing counts as hidden, so a false result does not prove that the path
    // exists.
    static bool Shown(RuleExplainWindow& w, const std::string& path) {
        eng::GameObject* go = testutil::Child(w.gameObject(), path);
        return go && go->activeInHierarchy();
    }
    // Gives the index of the one marked dot, -1 when none is marked and -2 when several are. With
    // three marked the value goes -1, 0, -2 and stays at -2, so no mix of marks can pass for a
    // valid index.
    static int MarkedDot(RuleExplainWindow& w) {
        int marked = -1;
        for (size_t i = 0; i < w.Ticks().size(); ++i)
            if (w.Ticks()[i]->tickBtn->activeInHierarchy()) marked = marked == -1 ? static_cast<int>(i) : -2;
        return marked;
    }
    // A horizontal swipe of `dx` pixels from the middle of the page view, in 10 steps of one frame each.
    void Swipe(RuleExplainWindow& w, float dx) {
        const eng::Vector2 start = testutil::ScreenCentre(*testutil::Child(w.gameObject(), "Body/Viewport"));
        eng::Input::PressTouch(0, start);
        RunFrames(1);
        for (int i = 1; i <= 10; ++i) {
            // The tenth step reaches the full distance, so the release below happens where the
            // finger already is and adds no movement.
            eng::Input::MoveTouch(0, {start.x + dx * i / 10, start.y});
            RunFrames(1);
        }
        eng::Input::ReleaseTouch(0, {start.x + dx, start.y});
        RunFrames(1);
    }
};

TEST_F(RuleExplainTest, ArrowsAndDotsTurnThePagesOfTheSculptureBook) {
    RuleExplainWindow* w = OpenBook(RuleType::SnowSculpture);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pageCount, 3);
    ASSERT_EQ(w->Ticks().size(), 3u);
    EXPECT_EQ(MarkedDot(*w), 0);
    // On the first page there is nothing to the left, so that arrow is hidden; the last page hides
    // the right one in the same way.
    EXPECT_FALSE(Shown(*w, "Body/LeftBtn"));
    EXPECT_TRUE(Shown(*w, "Body/RightBtn"));
    EXPECT_TRUE(Shown(*w, "Body/Viewport/PageStrip"));

    ASSERT_TRUE(TapOn(*w, "Body/RightBtn"));
    Seconds(0.6f);
    EXPECT_EQ(w->GetCurrentNum(), 1);
    EXPECT_NEAR(StripX(*w), -754, 0.01);
    EXPECT_EQ(MarkedDot(*w), 1);
    EXPECT_TRUE(Shown(*w, "Body/LeftBtn"));
    EXPECT_TRUE(Shown(*w, "Body/RightBtn"));

    // The last dot: a tap on its unmarked look.
    eng::GameObject& lastDot = w->Ticks()[2]->gameObject();
    // Tapping the dot goes straight to its page; the lambda supplies the frames the tap helper
    // needs.
    ASSERT_TRUE(testutil::Tap(lastDot, "UnTick", [this] { RunFrames(1); }));
    Seconds(0.6f);
    EXPECT_EQ(w->GetCurrentNum(), 2);
    // Two pages along: 2 × -754 = -1508.
    EXPECT_NEAR(StripX(*w), -1508, 0.01);
    EXPECT_TRUE(Shown(*w, "Body/LeftBtn"));
    EXPECT_FALSE(Shown(*w, "Body/RightBtn"));
}

TEST_F(RuleExplainTest, ASwipeTurnsThePageOnlyPastAnEighthOfAPageAndNeverPastTheEnds) {
    RuleExplainWindow* w = OpenBook(RuleType::Guest);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->pageCount, 2);
    struct Case {
        float dx;
        int page;
        float stripX;
    };
    // The swipes run in order on one open window, each starting from the page the last one left.
    // An eighth of a page is 754 / 8 = 94.25 units, which lies between the first two swipes.
    const Case cases[] = {
        {-134, 0, 0},     // 0.7 × 134 = 93.8 strip units: snaps back
        {-135, 1, -754},  // 94.5: the next page
        {-300, 1, -754},  // the last page stays
        {300, 0, 0},      // back to the first
        {300, 0, 0},      // the first page stays
    };
    for (const auto& c : cases) {
        Swipe(*w, c.dx);
        Seconds(0.6f);
        EXPECT_EQ(w->GetCurrentNum(), c.page) << c.dx;
        EXPECT_NEAR(StripX(*w), c.stripX, 0.01) << c.dx;
    }
}

TEST_F(RuleExplainTest, AOnePageBookHasNeitherArrowsNorDotsAndTheMaskCloses) {
    // Cutting the list to one item before Init makes a one-page book out of the two-page guest
    // book.
    RuleExplainWindow* w = OpenBook(RuleType::Guest, [](RuleExplainWindow& window) { window.guestHelpItems.resize(1); });
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(*w, "Body/LeftBtn"));
    EXPECT_FALSE(Shown(*w, "Body/RightBtn"));
    EXPECT_FALSE(Shown(*w, "Body/TickParent"));
    // 0.7 × 400 = 280 units, far past the turning point of 94.25, so the strip stays because there
    // is no other page and not because the swipe was short.
    Swipe(*w, -400);
    Seconds(0.6f);
    EXPECT_EQ(w->GetCurrentNum(), 0);
    EXPECT_NEAR(StripX(*w), 0, 0.01);

    // Taken while the window is alive; it turns false on destruction, after which w must not be
    // used.
    eng::Ref<eng::GameObject> object(&w->gameObject());
    // A tap outside the panel lands on the mask.
    eng::Input::PressTouch(0, {375, 1290});
    RunFrames(1);
    eng::Input::ReleaseTouch(0, {375, 1290});
    Seconds(0.4f);
    EXPECT_FALSE(object);
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 0);
}

}  // namespace

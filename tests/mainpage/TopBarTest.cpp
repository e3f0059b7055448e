/*
 * Runs the booted park and checks the top bar and the full-screen masks by letting simulated time
 * pass, then reading texts, mask states and logged errors. Set-up fetches the two singletons after
 * the park is up, and the tests call them directly or tap the page. Waits within a test add up, so
 * changing one shifts every later check in it. A mask that has to end by itself logs an error,
 * which is how the tests tell a timeout from a proper unlock.
 */
#include <string>
#include <vector>

#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/ui/GameUI.h"
#include "game/ui/TopBar.h"
#include "game/core/windows/WindowMgr.h"
#include "game/ui/upgrade/EvaluationSystemWindow.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

class TopBarTest : public mainpage_test::MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        BootPark();
        bar = game::TopBar::instance;
        ui = game::GameUI::instance;
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // both pointers unchecked.
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(ui, nullptr);
    }
    int Errors(const std::string& part) const {
        int n = 0;
        for (const auto& l : logs.lines) n += l.level == eng::LogLevel::Error && l.text.find(part) != std::string::npos;
        return n;
    }
    game::TopBar* bar = nullptr;
    game::GameUI* ui = nullptr;
};

TEST_F(TopBarTest, AChangeMidCountEndsTheFirstCountAndCountsOnWhileTheMirrorSeesEveryStep) {
    std::vector<std::string> mirrored;
    bar->coinChangeEvent = [&mirrored](const std::string& text) { mirrored.push_back(text); };
    auto& items = game::ItemDataHandler::Instance();
    // The expected texts imply a starting balance of 100.02b: a gain of 1e9 adds 1b, giving
    // 101.02b and, after the second gain, 102.02b.
    items.GainItem(game::BigNumItemData::COIN, game::BigNumber(1e9));
    Seconds(0.2f);
    EXPECT_NE(bar->coinValueText->text, "101.02b") << "still counting";
    items.GainItem(game::BigNumItemData::COIN, game::BigNumber(1e9));
    ASSERT_FALSE(mirrored.empty());
    EXPECT_EQ(mirrored.back(), "101.02b") << "the first count jumped to its end";
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        EXPECT_EQ(mirrored.back(), bar->coinValueText->text);
    }
    EXPECT_EQ(bar->coinValueText->text, "102.02b");
}

TEST_F(TopBarTest, TheCoinTargetIsOneUnitLeftOfTheAmount) {
    const eng::Vector3 text = bar->coinValueText->transform().position();
    const eng::Vector3 target = bar->GetCoinImgPos();
    EXPECT_FLOAT_EQ(target.x, text.x - 1);
    EXPECT_FLOAT_EQ(target.y, text.y);
}

// The first lock ends at 3 s and the second at 1 + 1 = 2 s, so the mask holds at 2.5 s and is gone
// at 3.1 s. Two locks leave one error, not two.
TEST_F(TopBarTest, ASecondLockKeepsTheMaskToTheLaterEnd) {
    ui->LockFullScreen(3);
    Seconds(1);
    ui->LockFullScreen(1);
    Seconds(1.5f);
    EXPECT_TRUE(ui->IsFullScreenLocked()) << "2.5 s: the first lock still holds";
    Seconds(0.6f);
    EXPECT_FALSE(ui->IsFullScreenLocked());
    EXPECT_EQ(Errors("NotLock"), 1);
}

TEST_F(TopBarTest, AnUnlockInTimeLeavesNoErrorAndALaterLockStillEnds) {
    ui->LockFullScreen(2);
    Seconds(1);
    ui->UnlockFullScreen();
    EXPECT_FALSE(ui->IsFullScreenLocked());
    Seconds(2);
    EXPECT_EQ(Errors("NotLock"), 0);
    // Counted from here, this lock ends at 1 s and the next at 0.5 + 0.2 = 0.7 s; the mask still
    // holds at 0.9 s and is gone at 1.2 s.
    ui->LockFullScreen(1);
    Seconds(0.5f);
    ui->LockFullScreen(0.2f);
    Seconds(0.4f);
    EXPECT_TRUE(ui->IsFullScreenLocked());
    Seconds(0.3f);
    EXPECT_FALSE(ui->IsFullScreenLocked());
    EXPECT_EQ(Errors("NotLock"), 1);
}

TEST_F(TopBarTest, TheFocusMaskClosesFiveSecondsAfterItsLastShow) {
    ui->ShowFocusMask();
    Seconds(3);
    // The second show at 3 s moves the closing from 5 s to 8 s, so the mask is up at 7 s and
    // closed at 8.2 s.
    ui->ShowFocusMask();
    Seconds(4);
    EXPECT_TRUE(ui->focusScreenMask->gameObject().activeSelf()) << "7 s: 4 s after the second show";
    Seconds(1.2f);
    EXPECT_FALSE(ui->focusScreenMask->gameObject().activeSelf());
    EXPECT_EQ(Errors("聚焦遮罩未关闭"), 1);
}

TEST_F(TopBarTest, TheBadgeOpensTheRatingWindowOfTheLevel) {
    Tap(*Page("TopBar/RatingBadge"));
    Seconds(0.2f);
    EXPECT_TRUE(logs.Contains("EvaluationSystemWindow"));
    EXPECT_FALSE(logs.Contains("EvaluationSystemMaxLevelWindow"));
    Seconds(0.6f);
    eng::Transform* layer = game::WindowMgr::instance->layer1.Get();
    // Must come before the lookup, since an empty layer has no last child to index.
    ASSERT_GT(layer->childCount(), 0u);
    auto* window = layer->GetChild(layer->childCount() - 1)->gameObject().GetComponent<game::EvaluationSystemWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->perLevelTxt->text.empty()) << "the window is filled from the park's rating";
}

}  // namespace

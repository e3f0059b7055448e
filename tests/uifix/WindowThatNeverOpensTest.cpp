#include <gtest/gtest.h>

#include <optional>

#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/ui/upgrade/BottomButtonBar.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "tests/events2/BootedEventsTest.h"
#include "tests/tutorial/MissingAssets.h"

namespace uifix_test {
namespace {

// The main page's upgrade button asks for a window whose template this install lacks for a while (a broken
// download, mended by the next one).
class WindowThatNeverOpensTest : public events2_test::BootedEventsTest {
protected:
    bool TapUpgradeButton() {
        game::BottomButtonBar* bar = game::BottomButtonBar::instance;
        return bar && bar->upgradeButton && TapUi(bar->upgradeButton->gameObject(), "");
    }
};

// The failed open neither leaves the button dead (its request still counted as loading) nor holds the page: once
// the template is back, the next tap of the same button opens the window.
TEST_F(WindowThatNeverOpensTest, TheUpgradeButtonWorksAgainAfterItsWindowFailedToOpen) {
    std::optional<tutorial_test::MissingAssets> missing;
    missing.emplace(std::vector<std::string>{"WindowPrefab/UpgradeWindow.prefab"});
    ASSERT_TRUE(TapUpgradeButton());
    Seconds(1);
    EXPECT_EQ(Window<game::UpgradeWindow>(), nullptr);
    EXPECT_FALSE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy()) << "nothing holds the page";

    missing.reset();
    ASSERT_TRUE(TapUpgradeButton());
    Seconds(1);
    EXPECT_NE(Window<game::UpgradeWindow>(), nullptr) << "the second tap opens the window";
}

}  // namespace
}  // namespace uifix_test

#include <gtest/gtest.h>

#include <optional>
#include <utility>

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
// the template is back, the next tap of the same button opens the window. (A template once loaded stays cached, so
// the failure is played once.)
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
    ASSERT_NE(Window<game::UpgradeWindow>(), nullptr) << "the second tap opens the window";
    eng::Graphics::SetHoldFrames(false);
    for (const auto& [language, name] : {std::pair{game::LanguageEnum::cn, "cn"}, std::pair{game::LanguageEnum::en, "en"}}) {
        SetLanguage(language);
        Frame();
        Shot(std::string("upgrade-after-failed-open-") + name);
    }
}

}  // namespace
}  // namespace uifix_test

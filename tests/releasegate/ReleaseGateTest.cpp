#include <gtest/gtest.h>

#include "game/core/config/DevTools.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/ui/dev/AutoClickBubble.h"
#include "game/ui/dev/AutoUpgradeBuilding.h"
#include "game/ui/dev/GameDataUpgradeTest.h"
#include "tests/windows/DevPanelSupport.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::DevTools;

// This program links the developer switch as a release build compiles it.
class ReleaseGateTest : public windows_test::WindowTest {};

TEST_F(ReleaseGateTest, AReleaseBuildRefusesTheSwitchAndEveryDeveloperToolStaysOff) {
    EXPECT_FALSE(DevTools::SetEnabled(true));
    EXPECT_FALSE(DevTools::Enabled());

    // The main page's developer panel: every button and the counter hide themselves.
    eng::GameObject* panel = windows_test::AddDevPanel();
    ASSERT_NE(panel, nullptr);
    RunFrames(2);
    ASSERT_GT(panel->transform().childCount(), 0u);
    for (size_t i = 0; i < panel->transform().childCount(); ++i) {
        eng::GameObject& tool = panel->transform().GetChild(i)->gameObject();
        EXPECT_FALSE(tool.activeInHierarchy()) << tool.name();
    }

    // The automatic players and the upgrade test refuse to start.
    eng::GameObject* host = eng::GameObject::Find("MainMgr");
    ASSERT_NE(host, nullptr);
    game::AutoClickBubble::Init(*host);
    game::AutoUpgradeBuilding::Init(*host);
    EXPECT_EQ(host->GetComponent<game::AutoClickBubble>(), nullptr);
    EXPECT_EQ(host->GetComponent<game::AutoUpgradeBuilding>(), nullptr);
    game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetCoin(game::BigNumber(200)));
    const double coins = game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue();
    game::GameDataUpgradeTest::TestUpgrade();
    EXPECT_EQ(game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue(), coins) << "nothing was bought";
}

}  // namespace

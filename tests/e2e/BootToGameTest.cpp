/*
 * Boots the game through the shared fixture until the park scene exists, then checks that the
 * objects both scenes rely on are present and attached where they belong. Pointers are asserted
 * before they are followed, so a missing object ends the test instead of crashing it.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/net/HttpUtil.h"
#include "game/startup/GameScene.h"
#include "game/startup/MainMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/services/SdkCallBackHandler.h"
#include "game/ui/GameUI.h"
#include "game/ui/TopBar.h"
#include "tests/core/startup/BootFixture.h"

namespace {

using BootToGameTest = startup_test::BootTest;

TEST_F(BootToGameTest, TheShippedScenesBootFromInitToGameWithTheSdkStandIn) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(45);

    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_NE(Find("SdkMgr.VemraSdkReportEnterGame"), std::string::npos);
    // The boot object came along and carries the services both scenes use.
    game::MainMgr* boot = game::MainMgr::instance;
    ASSERT_NE(boot, nullptr);
    EXPECT_NE(boot->GetComponent<game::HttpUtil>(), nullptr);
    ASSERT_NE(game::SdkCallBackHandler::instance, nullptr);
    // Compares addresses: the handler must sit on a direct child of this very boot object, not of
    // a second one with the same name.
    EXPECT_EQ(&game::SdkCallBackHandler::instance->transform().parent()->gameObject(), &boot->gameObject());
    // The main page and the window layers of the park scene.
    ASSERT_NE(game::GameUI::instance, nullptr);
    EXPECT_NE(game::GameUI::instance->GetComponent<eng::Canvas>(), nullptr);
    // The width is fixed at 750 units and the height must exceed it, so the layout is portrait.
    EXPECT_NEAR(game::GameUI::screenSize.x, 750, 1e-3);
    EXPECT_GT(game::GameUI::screenSize.y, 750);
    EXPECT_NE(game::TopBar::instance, nullptr);
    ASSERT_NE(game::WindowMgr::instance, nullptr);
    EXPECT_EQ(game::WindowMgr::instance->gameObject().name(), "WindowMgr");
}

}  // namespace

/*
 * Checks the cheat window and the scripted economy run, both of which work only while the
 * developer switch is on. The cheats are reached as a player would reach them, through the panel's
 * button and then the window's own buttons, and the effect is read from the item, praise and zone
 * handlers. The economy run has no window, so its steps are followed through captured log lines.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/config/DevTools.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/ui/dev/GameDataUpgradeTest.h"
#include "tests/core/util/LogCapture.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/ui/dev/OpenDebugWindowBtn.h"
#include "game/ui/dev/TestWindow.h"
#include "tests/windows/DevPanelSupport.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::DevTools;

// The developer panel of the main page, put on the booted game's main page as the scene does.
class DevToolsTest : public windows_test::WindowTest {
protected:
    // The switch is global, so it is turned off here for the tests that follow.
    void TearDown() override {
        DevTools::SetEnabled(false);
        WindowTest::TearDown();
    }
    eng::GameObject* AddPanel() {
        eng::GameObject* panel = windows_test::AddDevPanel();
        RunFrames(2);
        return panel;
    }
    // Looks through the whole first layer, so the cheat window is found wherever it sits among its
    // siblings. Null means it is not open.
    game::TestWindow* OpenedCheats() {
        eng::Transform* layer = game::WindowMgr::instance->layer1.Get();
        for (size_t i = 0; i < layer->childCount(); ++i)
            if (auto* w = layer->GetChild(i)->gameObject().GetComponent<game::TestWindow>()) return w;
        return nullptr;
    }
};

TEST_F(DevToolsTest, WithoutTheSwitchTheCheatButtonIsGoneAndItsPlaceDoesNothing) {
    eng::GameObject* panel = AddPanel();
    ASSERT_NE(panel, nullptr);
    eng::GameObject* cheat = testutil::Child(*panel, "CheatBtn");
    ASSERT_NE(cheat, nullptr);
    EXPECT_FALSE(cheat->activeSelf());
    EXPECT_FALSE(testutil::Child(*panel, "TimeScale5")->activeSelf());
    const eng::Vector2 at = testutil::ScreenCentre(*cheat);
    eng::Input::PressTouch(0, at);
    RunFrames(1);
    eng::Input::ReleaseTouch(0, at);
    // The same wait the next case allows for the window to open, so finding none afterwards means
    // something.
    Seconds(0.6f);
    EXPECT_EQ(OpenedCheats(), nullptr);
}

TEST_F(DevToolsTest, WithTheSwitchTheCheatsGrantCoinsAndCyclePraise) {
    ASSERT_TRUE(DevTools::SetEnabled(true));
    eng::GameObject* panel = AddPanel();
    // The empty path means the button itself, not one of its children.
    ASSERT_TRUE(TapOn(*panel->GetComponentInChildren<game::OpenDebugWindowBtn>(), ""));
    Seconds(0.6f);
    game::TestWindow* cheats = OpenedCheats();
    ASSERT_NE(cheats, nullptr);

    ASSERT_TRUE(TapOn(*cheats, "Body/Cheats/AddCoin"));
    EXPECT_EQ(game::ItemDataHandler::Instance().GetOwnCoin().GetShowString(), "10m");

    auto& praise = game::PraiseDataHandler::Instance();
    // Holds the starting value and one value per tap. Praise starts at 90, rises to 100, wraps to
    // 0 and goes on to 30.
    std::vector<float> seen{praise.GetPraiseValue()};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TapOn(*cheats, "Body/Cheats/AddPraise"));
        seen.push_back(praise.GetPraiseValue());
    }
    EXPECT_EQ(seen, (std::vector<float>{90, 100, 0, 30}));
}

}  // namespace

namespace {

TEST_F(DevToolsTest, TheUpgradeTestPlaysTheEconomyOnlyWithTheSwitch) {
    testutil::LogCapture log;
    // Given before the refused call, so the refusal cannot be for lack of coins. The later call
    // succeeds from the same purse, and only the switch has changed.
    game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetCoin(game::BigNumber(200)));
    game::GameDataUpgradeTest::TestUpgradeOne();
    EXPECT_FALSE(game::ZoneDataHandler::Instance().IsZoneUnlock(game::parkObjIdEnum(10001))) << "refused";

    ASSERT_TRUE(DevTools::SetEnabled(true));
    game::GameDataUpgradeTest::TestUpgradeOne();
    EXPECT_TRUE(game::ZoneDataHandler::Instance().IsZoneUnlock(game::parkObjIdEnum(10001)));
    EXPECT_TRUE(log.Contains("DataTest:尝试解锁区域10001,解锁结果True"));
    // This run spends what the purse still allows, so the single step after it finds nothing left
    // to upgrade and logs that.
    game::GameDataUpgradeTest::TestUpgrade();
    game::GameDataUpgradeTest::TestUpgradeOne();
    EXPECT_TRUE(log.Contains("DataTest:暂时没有任何可以升级的东西")) << "the purse runs dry";
}

}  // namespace

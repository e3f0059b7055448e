#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/storage/FileUtil.h"
#include "game/guests/GuestGenMgr.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "tests/core/startup/BootFixture.h"

namespace events1_test {
namespace {

// The shipped game run headless for 320 s on a save with 130 experience, the hot sell unlocked, the first-start
// tutorials passed, the praise at 20 and the spawner off after the opening guests: the milestones of the park events come at their times.
class HeadlessCycleTest : public startup_test::BootTest {
protected:
    void SaveFixture() {
        game::FileUtil::SetPersistentDataPath(dataDir_);
        auto& tutorials = game::TutorialDataHandler::Instance();
        tutorials.storage.passedTutorialKeyList = {"Newer1", "Newer2", "Newer3", "Newer4"};
        tutorials.SaveLocalData();
        auto& park = game::GamePlayDataHandler::Instance().Storage();
        park.isHotSellUnlock = true;
        park.praiseValue = 20;
        game::GamePlayDataHandler::Instance().SaveLocalData();
        auto& items = game::ItemDataHandler::Instance();
        items.GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(130);
        items.SaveLocalData();
        eng::Registry::ResetAll();
        RegisterTypes();
    }
};

TEST_F(HeadlessCycleTest, StarBubbleHotSellCooldownAndBusComeAtTheirTimes) {
    SaveFixture();
    std::map<std::string, double> firstAt;
    const int token = eng::Log::AddListener([&firstAt](const std::string& text, const std::string&, eng::LogLevel) {
        firstAt.emplace(text, eng::Time::time);
    });
    Boot();
    // The bus comes only to a park not too full: no more guests than the opening ones.
    ASSERT_TRUE(RunUntil([] { return game::GuestGenMgr::instance != nullptr; }, 10));
    game::GuestGenMgr::instance->SetCanAutoGenGuest(false);
    ASSERT_TRUE(RunUntil([] { return eng::Time::time > 320; }, 330));
    eng::Log::RemoveListener(token);
    ASSERT_TRUE(firstAt.count("开始计时")) << "the hot-sell cooldown starts at load";
    ASSERT_TRUE(firstAt.count("显示星星气泡"));
    ASSERT_TRUE(firstAt.count("热卖冷却完毕"));
    ASSERT_TRUE(firstAt.count("校车到站"));
    const double start = firstAt["开始计时"];
    EXPECT_NEAR(firstAt["显示星星气泡"] - start, 60, 0.2);
    EXPECT_NEAR(firstAt["热卖冷却完毕"] - start, 300, 0.2);
    EXPECT_NEAR(firstAt["校车到站"] - start, 302.1, 0.3);
}

}  // namespace
}  // namespace events1_test

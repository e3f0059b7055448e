#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/tutorial/TutorialKeyEnum.h"
#include "tools/playthrough/PlaythroughRun.h"

namespace {

namespace fs = std::filesystem;

playthrough::PlaythroughRun::Options Options(const fs::path& dataDir) {
    playthrough::PlaythroughRun::Options options;
    options.seed = 1;
    options.noAds = true;
    options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
    options.dataDir = dataDir;
    return options;
}

// Every zone open and every device and building raised to its top level, with every tutorial passed: a park with
// nothing left to buy, saved in the run's data folder.
void FinishThePark(playthrough::PlaythroughRun& run) {
    run.Boot();
    run.PlayUntil(eng::Time::unscaledTime + 2);  // the saved state is read at the boot
    auto& items = game::ItemDataHandler::Instance();
    items.GainItem(game::BigNumItemData::COIN, game::BigNumber(1e15));
    items.GainItem(game::BigNumItemData::EXP, game::BigNumber(1e6));
    auto& tutorials = game::TutorialDataHandler::Instance();
    tutorials.storage.passedTutorialKeyList.assign(game::TutorialKeyEnum::all.begin(), game::TutorialKeyEnum::all.end());
    tutorials.SaveLocalData();
    for (const auto& zone : game::ZoneConfigMgr::Instance().GetAllConfigs())
        game::ZoneDataHandler::Instance().TryUnlockZone(zone.id);
    for (const auto& row : game::DeviceConfigMgr::Instance().GetAllConfigs())
        for (int i = 0; i < 100 && game::DeviceDataHandler::Instance().TryUpgrade(row.deviceId, true).result; ++i) {
        }
    for (const auto& building : game::BuildingConfigMgr::Instance().GetBuildingConfigs())
        for (game::PropertyIdEnum property : building.canUpgradeProperty)
            for (int i = 0; i < 100 && game::BuildingUpgradeRules::TryUpgrade(building.buildingId, property).result; ++i) {
            }
}

// A park with nothing left to buy is complete, not stalled: the player looks into the upgrade window, finds no
// price on any tab, and the run reports when everything was bought instead of a wait that grows to the end.
TEST(Playthrough, AParkWithNothingLeftToBuyIsCompleteNotStalled) {
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_finished_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    {
        playthrough::PlaythroughRun run(Options(dataDir));
        FinishThePark(run);
    }
    {
        playthrough::PlaythroughRun run(Options(dataDir));
        run.Boot();
        run.PlayUntil(600);
        EXPECT_EQ(run.player().purchases(), 0);
        EXPECT_EQ(run.timeline().ZonesOpen(), static_cast<int>(playthrough::PlayTimeline::kZones.size()));
        ASSERT_GE(run.timeline().CompleteAt(), 0) << "the player never found the park complete";
        EXPECT_LT(run.timeline().CompleteAt(), 300);
        EXPECT_LE(run.timeline().LongestWait(), run.timeline().CompleteAt() + 1)
            << "the time after the park was complete counted as a wait";
    }
    fs::remove_all(dataDir);
}

}  // namespace

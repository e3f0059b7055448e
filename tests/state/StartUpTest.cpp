/*
 * Drives the game's start on an empty storage folder and checks what the state handlers then hold,
 * announce and post. The fixture has configured the process before a test body runs, so listeners,
 * addresses and log captures that should witness the start go in ahead of Start(), which loads the
 * state and sends the login. From then on the handlers share one state: a gain or a flag set
 * through one decides what another answers. Posts gather in poster_->sent, and a new Configure()
 * swaps in an empty recorder, so counts begin again with each simulated process.
 */
#include "engine/core/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/UrlConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/records/StoragePathConfig.h"
#include "tests/core/util/LogCapture.h"
#include "tests/state/StateTestSupport.h"

namespace {

using namespace game;
using state_test::StateTest;
namespace fs = std::filesystem;

using StartUpTest = StateTest;

TEST_F(StartUpTest, TheFirstStartUnlocksTheStartZoneWithItsBuildingsAndDefaultDevices) {
    std::vector<std::string> events;
    auto record = [&](const char* name) {
        // The name is captured by value because the parameter is gone once record returns, while
        // the listener runs later, during Start(). The events vector outlives those calls and is
        // captured by reference.
        return eng::Delegate<parkObjIdEnum>::Static(name, [&, name](parkObjIdEnum id) {
            events.push_back(std::string(name) + " " + std::to_string(static_cast<int>(id)));
        });
    };
    // Listeners go on before Start(), which raises the unlocks itself; added afterwards they would
    // record nothing.
    auto& bus = EventMgr::Instance();
    bus.designerZoneUnlock.AddListener(record("zone"));
    bus.buildingUnlock.AddListener(record("building"));
    bus.deviceUnlock.AddListener(record("deviceUnlock"));
    bus.deviceUpgradeEvent.AddListener(record("deviceUpgrade"));
    Start();

    // Comparing the whole vector fixes the order too: the building and the device are announced
    // before the zone that brings them, and the device raises an upgrade right after its unlock.
    EXPECT_EQ(events,
              (std::vector<std::string>{"building 20000", "deviceUnlock 34020", "deviceUpgrade 34020", "zone 10000"}));
    EXPECT_TRUE(ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::InitZone));
    EXPECT_FALSE(ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::SkiLowZone));
    EXPECT_TRUE(BuildingDataHandler::Instance().IsBuildingUnlock(parkObjIdEnum::BuildingTicket));
    EXPECT_FALSE(BuildingDataHandler::Instance().IsBuildingUnlock(parkObjIdEnum::BuildingSkiLowBelt));
    EXPECT_TRUE(DeviceDataHandler::Instance().IsDeviceUnlock(parkObjIdEnum::FoodTable1));
    EXPECT_FALSE(DeviceDataHandler::Instance().IsDeviceUnlock(parkObjIdEnum::FoodTable2));
    // Written as its three parts; the total of 10 is expected again after the restart and in the
    // first report.
    EXPECT_TRUE(ItemDataHandler::Instance().GetExpNum() == 5 + 3 + 2);

    EXPECT_EQ(ZoneDataHandler::Instance().GetUnlockZoneIdForReport(), "10000|");
    // A locked building is listed as well: BuildingSkiLowBelt was just found locked, yet it
    // appears with the same numbers as the open one.
    EXPECT_EQ(BuildingDataHandler::Instance().GetBuildingLevelForReport(),
              "BuildingTicket,1,0|BuildingSkiLowBelt,1,0|");
    EXPECT_EQ(BuildingDataHandler::Instance().GetBuildingPropertyForReport(), "27000,1|27001,1|27030,1|");
    EXPECT_EQ(DeviceDataHandler::Instance().GetDeviceLevelDataForReport(), "34020,1|34021,1|34120,1|");

    // The next start finds the zone unlocked and changes nothing.
    MainDataHandler::SaveLocalData();
    events.clear();
    // Restart() asks for no save of its own, so the state is saved before it.
    Restart();
    // A second unlock would pay its experience again and lift the total above 10.
    EXPECT_TRUE(ItemDataHandler::Instance().GetExpNum() == 10);
}

TEST_F(StartUpTest, ZoneConditionsAreCheckedBeforeTheCost) {
    Start();
    auto& zones = ZoneDataHandler::Instance();
    // Enough experience that a lack of it cannot be the ground for either refusal below.
    ItemDataHandler::Instance().GainItem(BigNumItemData::EXP, 1000);
    // The start has already unlocked this zone, so the flag is cleared by hand in the stored
    // record to reach the refusal, then set back for the cost check.
    ZoneDataHandler::Instance().GetZoneStorage(parkObjIdEnum::InitZone, true)->isUnlock = false;
    // The coins are missing at this point too, so getting the zone message shows which check comes
    // first.
    DataHandlerCallResult locked = zones.CheckCanZoneUnlock(parkObjIdEnum::SkiLowZone);
    EXPECT_FALSE(locked.result);
    EXPECT_EQ(locked.msg, "text of showToast_NotUnlockBeforeZone");
    ZoneDataHandler::Instance().GetZoneStorage(parkObjIdEnum::InitZone, true)->isUnlock = true;
    DataHandlerCallResult poor = zones.TryUnlockZone(parkObjIdEnum::SkiLowZone);
    EXPECT_EQ(poor.msg, "text of ShowToast_ResourceNotEnough");
    EXPECT_FALSE(zones.IsZoneUnlock(parkObjIdEnum::SkiLowZone));

    // Owning exactly the price is enough: the 100 coins are spent to the last one and 0 remain.
    ItemDataHandler::Instance().GainItem(BigNumItemData::COIN, 100);
    EXPECT_TRUE(zones.TryUnlockZone(parkObjIdEnum::SkiLowZone).result);
    EXPECT_TRUE(BuildingDataHandler::Instance().IsBuildingUnlock(parkObjIdEnum::BuildingSkiLowBelt));
    EXPECT_TRUE(DeviceDataHandler::Instance().IsDeviceUnlock(parkObjIdEnum::DeviceBelt1));
    EXPECT_TRUE(ItemDataHandler::Instance().GetOwnCoin() == 0);
}

TEST_F(StartUpTest, LoginAtStartAndReportEveryThirtySecondsWithEveryFifthAlsoToTheOlderEndpoint) {
    // Set before Start() because the login is posted from inside it. The base ends in a slash and
    // the path is appended to it.
    UrlConfig::SetBaseUrl("http://backend.test/");
    UrlConfig::SetOldBaseUrl("http://old.test/");
    Start();
    ASSERT_EQ(poster_->sent.size(), 1u);
    EXPECT_EQ(poster_->sent[0].url, "http://backend.test/users/login");
    EXPECT_EQ(poster_->sent[0].fields, (IFormPoster::FormFields{{"userId", UserDataHandler::Instance().GetUserId()},
                                                                {"channel", GameConfig::channel},
                                                                {"version", GameConfig::version}}));

    std::vector<size_t> postsAfterTick;
    // Each round runs one frame past the interval, so one report falls due per round. Over ten
    // rounds the surplus is 10 x 0.25 = 2.5 seconds, too little for an additional report. The
    // login is subtracted from the count.
    for (int tick = 1; tick <= 10; ++tick) {
        RunReportPeriod();
        postsAfterTick.push_back(poster_->sent.size() - 1);
    }
    // Rounds 5 and 10 add two posts instead of one: 4 becomes 6, and 10 becomes 12.
    EXPECT_EQ(postsAfterTick, (std::vector<size_t>{1, 2, 3, 4, 6, 7, 8, 9, 10, 12}));
    // Index 0 is the login and 1 to 5 are the reports of the first five rounds, so 6 is the copy
    // sent with the fifth.
    EXPECT_EQ(poster_->sent[5].url, "http://backend.test/users/refresh_data");
    EXPECT_EQ(poster_->sent[6].url, "http://old.test/2016-08-15/proxy/rimehold/refresh_data/");
    EXPECT_EQ(poster_->sent[6].fields, poster_->sent[5].fields);

    std::vector<std::string> names;
    for (const auto& field : poster_->sent[1].fields) names.push_back(field.first);
    // The order matters here, since the checks below pick values by position: 0 is exp, 2
    // unlockedZone, 14 funcCardState and 16 evaluation.
    EXPECT_EQ(names, (std::vector<std::string>{"exp", "coin", "unlockedZone", "buildingProperty", "buildingLevel",
                                               "deviceLevel", "biddingCompleteTime", "mainTaskId", "seeAdTime",
                                               "version", "userId", "material", "finishOrderNum", "snowSculpture",
                                               "funcCardState", "illustratedTime", "evaluation"}));
    EXPECT_EQ(poster_->sent[1].fields[0].second, "10");
    EXPECT_EQ(poster_->sent[1].fields[2].second, "10000|");
    EXPECT_EQ(poster_->sent[1].fields[14].second, "NeverHave");
    EXPECT_EQ(poster_->sent[1].fields[16].second, "1");
}

TEST_F(StartUpTest, TheReportWaitsWhileGameTimeStandsAndIsOffWithoutATimerService) {
    Start();
    // With a scale of 0 the frames still run, but 120 seconds of them, four periods' worth, bring
    // no post.
    eng::Time::timeScale = 0;
    RunSeconds(120);
    EXPECT_EQ(poster_->sent.size(), 1u);
    eng::Time::timeScale = 1;
    // One period gives one post, so the time that stood still is not made up for.
    RunReportPeriod();
    EXPECT_EQ(poster_->sent.size(), 2u);

    // Restart() cannot be used here: the engine has to go down between Configure() and Start(),
    // taking the timer service with it. Configure() also brings a new recorder, so the count below
    // covers this process alone.
    EndProcess();
    testutil::LogCapture logs;
    Configure();
    eng::Engine::Shutdown();  // no timer service in this process
    Start();
    EXPECT_TRUE(logs.Contains("no timer service: the progress report is not sent in this run"));
    EXPECT_EQ(poster_->sent.size(), 1u);  // the login still goes out
}

TEST_F(StartUpTest, ExperienceAboveTheIntRangeIsReportedAtItsLimit) {
    Start();
    GamePlayDataHandler::Instance().Storage().functionCardUseCondition = FunctionCardUseConditionEnum::HaveButNotUsed;
    // 3e9 is above 2147483647, the largest 32-bit int, so the report gives that limit instead of a
    // wrapped number.
    ItemDataHandler::Instance().GainItem(BigNumItemData::EXP, BigNumber(3e9));
    // Built directly, with no need to wait for a report period.
    auto fields = MainDataHandler::Instance().BuildReportFields();
    EXPECT_EQ(fields[0].second, "2147483647");
    EXPECT_EQ(fields[14].second, "HaveButNotUsed");
}

}  // namespace

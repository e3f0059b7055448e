/*
 * Pins down the save format and how loading copes with files that are new, incomplete or damaged.
 * The tests go through the whole path of start, save and restart and compare bytes or loaded
 * fields, while one test turns single records into JSON and compares their key order. Each part of
 * the state has its own file, so a fault in one must leave the others as they were. A change to a
 * record's fields, their order or their defaults shows up here and affects files that players
 * already have.
 */
#include <nlohmann/json.hpp>

#include "engine/data/Json.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/records/EveryDayStorageModel.h"
#include "game/state/records/GamePlayStorageModel.h"
#include "game/state/records/ItemStorageModel.h"
#include "game/state/records/RetainedStorageModel.h"
#include "game/state/records/StoragePathConfig.h"
#include "game/state/records/TutorialStorageModel.h"
#include "game/state/records/UserStorageModel.h"
#include "tests/state/StateTestSupport.h"

namespace {

using namespace game;
using state_test::StateTest;
namespace fs = std::filesystem;

// The order matters: the first-run test reads the user file at index 0 and the park file at index
// 1.
const std::vector<std::string> kSaveFiles = {StoragePathConfig::USER_DATA_SAVE_PATH,
                                             StoragePathConfig::GAMEPLAY_DATA_SAVE_PATH,
                                             StoragePathConfig::ITEM_DATA_SAVE_PATH,
                                             StoragePathConfig::TUTORIAL_DATA_SAVE_PATH,
                                             StoragePathConfig::EVERY_DAY_STORAGE_DATA_SAVE_PATH,
                                             StoragePathConfig::RETAINED_DATA_SAVE_PATH};

// Gives the top-level keys in the order of the text. The ordered JSON type is needed for that,
// since the plain one sorts its keys and would hide a changed order. Keys of nested objects are
// not looked at, and text that is not valid JSON throws, which fails the test.
std::vector<std::string> Keys(const std::string& json) {
    std::vector<std::string> keys;
    auto parsed = nlohmann::ordered_json::parse(json);
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    return keys;
}

using SaveFilesTest = StateTest;

TEST_F(SaveFilesTest, FirstRunWritesSixFilesInTheSaveFormatAndARestartLoadsThemUnchanged) {
    Start();
    // Loading writes only the user file, which keeps the newly generated id.
    for (const auto& file : kSaveFiles)
        EXPECT_EQ(fs::exists(SavePath(file)), file == StoragePathConfig::USER_DATA_SAVE_PATH) << file;

    MainDataHandler::SaveLocalData();
    std::vector<std::string> first;
    for (const auto& file : kSaveFiles) first.push_back(ReadBytes(file));
    // These three bytes are the UTF-8 byte order mark, which each file has to start with.
    for (const auto& bytes : first) EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");

    const std::string& park = first[1];
    // Each fragment is searched as raw text, so it pins the key, the form of the number and the
    // absence of spaces. A float written as 90 instead of 90.0 would not be found.
    for (const char* expected :
         {"\"praiseValue\":90.0", "\"curBiddingId\":-1", "\"evaluationSystemLevel\":1", "\"curReward\":null",
          "\"treasureHuntFreeStartTimestamp\":-1", "\"isHotSellFreeForFirstTime\":true",
          "\"treasureHuntFreeStartRemainTimes\":3",
          // These tables have no main tasks: the chain ends at once, at task 1.
          "\"mainTaskStorage\":{\"taskId\":1,\"progress\":0.0,\"totalProgress\":0.0,\"taskState\":0}",
          "{\"id\":34021,\"isUnlock\":false,\"level\":1,\"storeCoin\":{\"value\":0.0}}"})
        EXPECT_NE(park.find(expected), std::string::npos) << expected;
    std::string userId = UserDataHandler::Instance().GetUserId();
    EXPECT_FALSE(userId.empty());
    // Nothing but digits and minus signs may occur: the id is a number kept as text, which is why
    // the next check expects it in quotes.
    EXPECT_EQ(userId.find_first_not_of("-0123456789"), std::string::npos);
    EXPECT_NE(first[0].find("\"userId\":\"" + userId + "\""), std::string::npos);

    // The second save must match the first byte for byte. A load that dropped a field, added a
    // table row twice or generated a new user id would show here. The test leaves now_ alone, so
    // stored times give no difference of their own.
    Restart();
    MainDataHandler::SaveLocalData();
    for (size_t i = 0; i < kSaveFiles.size(); ++i) EXPECT_EQ(ReadBytes(kSaveFiles[i]), first[i]) << kSaveFiles[i];
}

TEST_F(SaveFilesTest, EachSaveRecordListsItsKeysInOrder) {
    Order order;
    order.needMaterials.push_back(BigNumItemData::GetCoin(1));
    struct Case {
        // The record name only labels a failure. The keys are compared as a whole list, so a
        // missing, extra, renamed or moved key fails the row.
        const char* record;
        std::string json;
        std::vector<std::string> keys;
    };
    std::vector<Case> cases = {
        {"GamePlayStorageModel",
         eng::ToJson(GamePlayStorageModel{}),
         {"buildings",
          "devices",
          "zones",
          "storeCoinStorages",
          "guestStorage",
          "materials",
          "materialPits",
          "materialZones",
          "snowSculptures",
          "treasureChests",
          "praiseValue",
          "storageOfMailBoxPraiseValue",
          "curMascotClickRemainTime",
          "mascotCdTimeRecorders",
          "mascotTotalSuccGenerateGuestNum",
          "lastOnlineTimeStamp",
          "totalResidentNum",
          "adProfitStartTime",
          "adProfitEndTime",
          "adProfitLevel",
          "mainTaskStorage",
          "curBiddingStartTime",
          "curBiddingId",
          "curReward",
          "biddingFinishTimes",
          "curLanguage",
          "isUnlockMaterialSystem",
          "curOrders",
          "curMaxOrderQuality",
          "isUnlockOrderSystem",
          "newestOrderId",
          "orderFinishedTimes",
          "isUsedFreeSchoolGuestTime",
          "schoolGuestSuccTime",
          "isHotSellUnlock",
          "isHotSellFreeForFirstTime",
          "hotSellTotalSuccTimes",
          "isUnlockTreasureHunt",
          "treasureHuntFreeStartRemainTimes",
          "treasureHuntFreeStartTimestamp",
          "treasureHuntTotalStartTimes",
          "openIllustratedBookWindowTimes",
          "functionCardUseCondition",
          "evaluationSystemLevel",
          "isUnlockEvaluationSystem",
          "AirplaneTotalSuccStartTimes"}},
        {"ItemStorageModel", eng::ToJson(ItemStorageModel{}), {"curUUid", "ownItems"}},
        {"UserBigNumItemData", eng::ToJson(UserBigNumItemData{}), {"itemId", "num", "uuid"}},
        {"TutorialStorageModel", eng::ToJson(TutorialStorageModel{}), {"passedTutorialKeyList"}},
        {"EveryDayStorageModel",
         eng::ToJson(EveryDayStorageModel{}),
         {"lastSaveDayOfYear", "lastSaveYear", "lastHour", "storageMap"}},
        {"UserStorageModel",
         eng::ToJson(UserStorageModel{}),
         {"userId", "isBgmOn", "isSoundEffectOn", "seeAdTime", "curLanguage"}},
        {"RetainedStorageModel",
         eng::ToJson(RetainedStorageModel{}),
         {"firstLoginYear", "firstLoginDay", "hasReportRetainedDay"}},
        {"BuildingStorageModel",
         eng::ToJson(BuildingStorageModel{}),
         {"id", "starNum", "isUnlocked", "phase", "propertyLevelList"}},
        {"PairIdLevel", eng::ToJson(PairIdLevel{}), {"id", "level"}},
        {"DeviceStorageModel", eng::ToJson(DeviceStorageModel{}), {"id", "isUnlock", "level", "storeCoin"}},
        {"ZoneStorageModel", eng::ToJson(ZoneStorageModel{}), {"zoneId", "isUnlock"}},
        {"StoreCoinStorage", eng::ToJson(StoreCoinStorage{}), {"id", "storeNum"}},
        {"GuestStorageModel", eng::ToJson(GuestStorageModel{}), {"id", "isUnlock", "level", "guestExp"}},
        {"MainTaskStorageModel",
         eng::ToJson(MainTaskStorageModel{}),
         {"taskId", "progress", "totalProgress", "taskState"}},
        {"MaterialStorageModel", eng::ToJson(MaterialStorageModel{}), {"id", "isUnlock"}},
        {"MaterialPitStorageModel",
         eng::ToJson(MaterialPitStorageModel{}),
         {"id", "state", "materialItemId", "startWorkingTime"}},
        {"MaterialZoneStorageModel", eng::ToJson(MaterialZoneStorageModel{}), {"id", "isUnlock"}},
        {"SnowSculptureStorageModel",
         eng::ToJson(SnowSculptureStorageModel{}),
         {"id", "isUnlocked", "isNew", "level", "exp"}},
        {"TreasureChestStorageModel",
         eng::ToJson(TreasureChestStorageModel{}),
         {"chestId", "level", "isOpenedLastChest"}},
        {"MascotClickCDTimeRecorder", eng::ToJson(MascotClickCDTimeRecorder{}), {"totalSec"}},
        {"Order",
         eng::ToJson(order),
         {"id", "orderType", "orderState", "orderQuality", "guestId", "waiterId", "rewardCoinValue", "needMaterials",
          "centerPoint", "deleteOrderTimeSec"}},
        {"OrderCenterPoint", eng::ToJson(OrderCenterPoint{}), {"x", "y"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Keys(c.json), c.keys) << c.record;
    // Defaults as written: floats with ".0", enums as numbers, nulls written.
    EXPECT_EQ(eng::ToJson(UserStorageModel{}),
              "{\"userId\":null,\"isBgmOn\":true,\"isSoundEffectOn\":true,\"seeAdTime\":0,\"curLanguage\":1}");
    EveryDayStorageModel daily;
    // The map becomes a JSON object with the counter's name as key, and the whole number 3 comes
    // out as 3.0.
    daily.storageMap["EveryDaySeeAdMaxTime"] = 3;
    EXPECT_NE(eng::ToJson(daily).find("\"storageMap\":{\"EveryDaySeeAdMaxTime\":3.0}"), std::string::npos);
}

TEST_F(SaveFilesTest, MissingFieldsKeepTheirDefaultsAndNewTableRowsGainOneEntry) {
    // The file has to be there before Start, which loads it. It has one zone, a guest without a
    // level, a sculpture with only its id, null in place of the device list and a key that no
    // record knows.
    WriteSave(StoragePathConfig::GAMEPLAY_DATA_SAVE_PATH,
              "\xEF\xBB\xBF{\"zones\":[{\"zoneId\":10000,\"isUnlock\":true}],\"guestStorage\":[{\"id\":60000,"
              "\"isUnlock\":true}],\"snowSculptures\":[{\"id\":1}],\"devices\":null,\"unknownKey\":5}");
    Start();
    auto& park = GamePlayDataHandler::Instance().Storage();
    // Neither this field nor the next is in the file, so both keep the values the record is built
    // with.
    EXPECT_FLOAT_EQ(park.praiseValue, 90.0f);
    EXPECT_EQ(park.curBiddingId, -1);
    EXPECT_EQ(GuestDataHandler::Instance().GetGuestStorageModelById(60000)->level, 1);
    EXPECT_TRUE(GuestDataHandler::Instance().GetGuestStorageModelById(60000)->isUnlock);
    EXPECT_EQ(park.snowSculptures.at(0).level, 1);
    // One zone comes from the file and one from the tables. The saved zone stays first and
    // unlocked, and the new one is put after it, locked.
    ASSERT_EQ(park.zones.size(), 2u);
    EXPECT_EQ(park.zones[1].zoneId, parkObjIdEnum::SkiLowZone);
    EXPECT_FALSE(park.zones[1].isUnlock);
    // A null list loads like an empty one and is then filled with the three devices of the tables.
    EXPECT_EQ(park.devices.size(), 3u);
    EXPECT_EQ(park.guestStorage.size(), 2u);

    MainDataHandler::SaveLocalData();
    Restart();
    // The added rows are now in the file and must be recognised by the next load; adding them
    // again would give more than two zones and three devices.
    EXPECT_EQ(GamePlayDataHandler::Instance().Storage().zones.size(), 2u);
    EXPECT_EQ(GamePlayDataHandler::Instance().Storage().devices.size(), 3u);
}

TEST_F(SaveFilesTest, ADamagedFileIsKeptAsideAndOnlyItsPartStartsFresh) {
    Start();
    ItemDataHandler::Instance().GainItem(BigNumItemData::COIN, 500);
    // No full save follows before the restart, so the pass survives only because recording it
    // writes the tutorial file by itself.
    TutorialDataHandler::Instance().RecordTutorialPass("Newer1");
    // The text breaks off inside a string and cannot be parsed. It is written after the gain, so
    // that nothing in this test puts a good item file over it before the restart.
    WriteSave(StoragePathConfig::ITEM_DATA_SAVE_PATH, "\xEF\xBB\xBF{\"curUUid\":\"broken");
    std::vector<std::string> errors;
    // The listener has to be in place before the restart, as the load reports the damage there. It
    // takes messages of every level and holds a reference to the local list, so it is removed
    // before the test ends.
    auto token = eng::Log::AddListener(
        [&](const std::string& text, const std::string&, eng::LogLevel) { errors.push_back(text); });

    Restart();
    eng::Log::RemoveListener(token);
    // The coins are back at the amount of a new game, not the 500 gained before.
    EXPECT_TRUE(ItemDataHandler::Instance().GetOwnCoin() == 0);
    EXPECT_TRUE(TutorialDataHandler::Instance().CheckHasTutorialPass("Newer1"));
    fs::path aside = SavePath(StoragePathConfig::ITEM_DATA_SAVE_PATH);
    // Adding with += extends the file name itself, where /= would look for a file in a directory
    // of that name.
    aside += ".corrupt";
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("kept aside") != std::string::npos; }));
}

}  // namespace

/*
 * Holds the saved state of the whole park in one object: lists of entries for buildings, devices,
 * zones and the like, and loose values for single features such as bidding, orders and hot sell.
 * Handlers reach it through a shared pointer, as ZoneDataHandler::Init does, so a change made by
 * one is seen at once by the others. Reflect names each field for a visitor, and element types
 * such as BuildingStorageModel have a Reflect of their own for the nested values. The initial
 * values are those of a record into which nothing has been loaded.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/config/OrderQualityEnum.h"
#include "game/core/localisation/LanguageEnum.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/records/BuildingStorageModel.h"
#include "game/state/records/DeviceStorageModel.h"
#include "game/state/records/FunctionCardUseConditionEnum.h"
#include "game/state/records/GuestStorageModel.h"
#include "game/state/records/MainTaskStorageModel.h"
#include "game/state/records/MascotClickCDTimeRecorder.h"
#include "game/state/records/MaterialPitStorageModel.h"
#include "game/state/records/MaterialStorageModel.h"
#include "game/state/records/MaterialZoneStorageModel.h"
#include "game/state/records/Order.h"
#include "game/state/records/SnowSculptureStorageModel.h"
#include "game/state/records/StoreCoinStorage.h"
#include "game/state/records/TreasureChestStorageModel.h"
#include "game/state/records/ZoneStorageModel.h"

namespace game {

// The one park record, shared in place by every gameplay handler ("svr/game_play_data.json").
class GamePlayStorageModel {
public:
    // Entries are held by value, so appending to one of these lists may move them and leave
    // earlier pointers or references to its entries dangling.
    std::vector<BuildingStorageModel> buildings;
    std::vector<DeviceStorageModel> devices;
    std::vector<ZoneStorageModel> zones;
    std::vector<StoreCoinStorage> storeCoinStorages;
    std::vector<GuestStorageModel> guestStorage;
    std::vector<MaterialStorageModel> materials;
    std::vector<MaterialPitStorageModel> materialPits;
    std::vector<MaterialZoneStorageModel> materialZones;
    std::vector<SnowSculptureStorageModel> snowSculptures;
    std::vector<TreasureChestStorageModel> treasureChests;
    float praiseValue = 90;
    float storageOfMailBoxPraiseValue = 0;
    int curMascotClickRemainTime = 0;
    // A list, so several cooldowns can be recorded at the same time.
    std::vector<MascotClickCDTimeRecorder> mascotCdTimeRecorders;
    int mascotTotalSuccGenerateGuestNum = 0;
    // Moved to now before every write of the park file.
    int64_t lastOnlineTimeStamp = 0;
    int totalResidentNum = 0;
    int64_t adProfitStartTime = 0;
    int64_t adProfitEndTime = 0;
    int adProfitLevel = 0;
    // Unset means there is no task at all, which differs from a stored task whose id is 0.
    std::optional<MainTaskStorageModel> mainTaskStorage;
    int64_t curBiddingStartTime = 0;
    // Starts at -1, so an untouched record does not seem to hold a bidding with id 0.
    int curBiddingId = -1;
    std::optional<BigNumItemData> curReward;
    int biddingFinishTimes = 0;
    LanguageEnum curLanguage = LanguageEnum::cn;
    bool isUnlockMaterialSystem = false;
    std::vector<Order> curOrders;
    OrderQualityEnum curMaxOrderQuality = OrderQualityEnum::Simple;
    bool isUnlockOrderSystem = false;
    int newestOrderId = 0;
    int orderFinishedTimes = 0;
    bool isUsedFreeSchoolGuestTime = false;
    int schoolGuestSuccTime = 0;
    bool isHotSellUnlock = false;
    // Runs in the opposite sense to isUsedFreeSchoolGuestTime: this flag starts true while the
    // free turn is still open, the other starts false and marks it as spent.
    bool isHotSellFreeForFirstTime = true;
    int hotSellTotalSuccTimes = 0;
    bool isUnlockTreasureHunt = false;
    int treasureHuntFreeStartRemainTimes = 3;
    // Starts at -1 while the other times in this record start at 0, so a test for an unset value
    // differs between them.
    int64_t treasureHuntFreeStartTimestamp = -1;
    int treasureHuntTotalStartTimes = 0;
    int openIllustratedBookWindowTimes = 0;
    FunctionCardUseConditionEnum functionCardUseCondition = FunctionCardUseConditionEnum::NeverHave;
    // Starts at 1 although the system itself starts locked, so the level alone does not tell
    // whether the rating is open.
    int evaluationSystemLevel = 1;
    bool isUnlockEvaluationSystem = false;
    int AirplaneTotalSuccStartTimes = 0;

    // A new field needs a line here as well, or the visitor never sees it. The visitor has to
    // accept every kind of value used: lists, optionals, enums, flags, floats and integers of both
    // widths.
    template <class V>
    void Reflect(V& v) {
        v("buildings", buildings);
        v("devices", devices);
        v("zones", zones);
        v("storeCoinStorages", storeCoinStorages);
        v("guestStorage", guestStorage);
        v("materials", materials);
        v("materialPits", materialPits);
        v("materialZones", materialZones);
        v("snowSculptures", snowSculptures);
        v("treasureChests", treasureChests);
        v("praiseValue", praiseValue);
        v("storageOfMailBoxPraiseValue", storageOfMailBoxPraiseValue);
        v("curMascotClickRemainTime", curMascotClickRemainTime);
        v("mascotCdTimeRecorders", mascotCdTimeRecorders);
        v("mascotTotalSuccGenerateGuestNum", mascotTotalSuccGenerateGuestNum);
        v("lastOnlineTimeStamp", lastOnlineTimeStamp);
        v("totalResidentNum", totalResidentNum);
        v("adProfitStartTime", adProfitStartTime);
        v("adProfitEndTime", adProfitEndTime);
        v("adProfitLevel", adProfitLevel);
        v("mainTaskStorage", mainTaskStorage);
        v("curBiddingStartTime", curBiddingStartTime);
        v("curBiddingId", curBiddingId);
        v("curReward", curReward);
        v("biddingFinishTimes", biddingFinishTimes);
        v("curLanguage", curLanguage);
        v("isUnlockMaterialSystem", isUnlockMaterialSystem);
        v("curOrders", curOrders);
        v("curMaxOrderQuality", curMaxOrderQuality);
        v("isUnlockOrderSystem", isUnlockOrderSystem);
        v("newestOrderId", newestOrderId);
        v("orderFinishedTimes", orderFinishedTimes);
        v("isUsedFreeSchoolGuestTime", isUsedFreeSchoolGuestTime);
        v("schoolGuestSuccTime", schoolGuestSuccTime);
        v("isHotSellUnlock", isHotSellUnlock);
        v("isHotSellFreeForFirstTime", isHotSellFreeForFirstTime);
        v("hotSellTotalSuccTimes", hotSellTotalSuccTimes);
        v("isUnlockTreasureHunt", isUnlockTreasureHunt);
        v("treasureHuntFreeStartRemainTimes", treasureHuntFreeStartRemainTimes);
        v("treasureHuntFreeStartTimestamp", treasureHuntFreeStartTimestamp);
        v("treasureHuntTotalStartTimes", treasureHuntTotalStartTimes);
        v("openIllustratedBookWindowTimes", openIllustratedBookWindowTimes);
        v("functionCardUseCondition", functionCardUseCondition);
        v("evaluationSystemLevel", evaluationSystemLevel);
        v("isUnlockEvaluationSystem", isUnlockEvaluationSystem);
        // The key has a capital A like the field; changing the string would cut the link to values
        // saved under it.
        v("AirplaneTotalSuccStartTimes", AirplaneTotalSuccStartTimes);
    }
};

}  // namespace game

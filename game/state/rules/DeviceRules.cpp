/*
 * Answers questions about a device from three sources: its saved entry, the config row for a
 * level, and the player's coins and experience. A locked device is treated as level 0 when its
 * next level is worked out, whatever level its entry holds. LackOfCoin feeds both the ad offer and
 * the grant after the ad, and is worked out afresh each time because coins can change in between.
 * The price of one use comes from the property values, with a sculpture's profit added on
 * sculpture bases.
 */
#include "game/state/rules/DeviceRules.h"

#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/SnowSculptureConfigMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/UnlockConditionHelper.h"
#include "game/state/rules/EconomySources.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "game/state/rules/ParkIncomeCalculator.h"

namespace game {

const DeviceConfig* DeviceRules::GetConfigByDeviceId(parkObjIdEnum deviceId) {
    const DeviceStorageModel* entry = DeviceDataHandler::Instance().GetDeviceStorage(deviceId);
    if (!entry) {
        LogUtil::LogErr("storage is null");
        return nullptr;
    }
    // Uses the saved level even when the entry is still locked, unlike GetNextLevelUnlockCoin.
    return DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(deviceId, entry->level);
}

// For a device unlocked at level 3, level 2 is HasBoughtNotUsing, 3 is Using, 5 is
// TargetDeviceNotUnlock, and 4 goes on to the experience and coin tests. For a locked one, level 1
// is the level that goes on.
ParkObjStateEnum DeviceRules::GetDeviceState(parkObjIdEnum deviceId, int level) {
    auto& devices = DeviceDataHandler::Instance();
    const DeviceStorageModel* entry = devices.GetDeviceStorage(deviceId);
    const DeviceConfig* row = DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(deviceId, level);
    // A missing row or entry looks the same to the caller as a locked zone.
    if (!row || !entry || !devices.IsZoneUnlocked(deviceId)) return ParkObjStateEnum::NotUnlock;
    int current = entry->isUnlock ? entry->level : 0;
    if (level < current) return ParkObjStateEnum::HasBoughtNotUsing;
    if (level == current) return ParkObjStateEnum::Using;
    if (level > current + 1) return ParkObjStateEnum::TargetDeviceNotUnlock;
    auto& items = ItemDataHandler::Instance();
    // Experience is tested before coins, so a player short of both sees InsufficientExp.
    if (!items.IsExpEnough(row->GetUnlockExp())) return ParkObjStateEnum::InsufficientExp;
    return items.IsCoinEnough(row->GetUnlockCoin()) ? ParkObjStateEnum::CanBuy : ParkObjStateEnum::InsufficientCoin;
}

// Zero also stands for a missing entry or a missing row, so it does not prove that the next level
// is free.
BigNumber DeviceRules::GetNextLevelUnlockCoin(parkObjIdEnum deviceId) {
    const DeviceStorageModel* entry = DeviceDataHandler::Instance().GetDeviceStorage(deviceId);
    if (!entry) return BigNumber::ZERO;
    int level = entry->isUnlock ? entry->level + 1 : 1;
    const DeviceConfig* row = DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(deviceId, level);
    return row ? row->GetUnlockCoin() : BigNumber::ZERO;
}

// The result is signed: a price of 500 with 620 owned gives -120, so callers must allow for values
// below zero.
BigNumber DeviceRules::LackOfCoin(parkObjIdEnum deviceId) {
    return GetNextLevelUnlockCoin(deviceId) - ItemDataHandler::Instance().GetOwnCoin();
}

// lackOfCoin is written whether or not the ad is offered. At an income of 100 a minute and
// coefficients of 1 and 20, a gap of 101 qualifies, while 100 and 2000 do not. With no income both
// bounds are zero and no gap fits.
bool DeviceRules::CanWatchAd(parkObjIdEnum deviceId, BigNumber& lackOfCoin) {
    float income = ParkIncomeCalculator::GetEveryMinuteProfit().GetFloatValue();
    lackOfCoin = LackOfCoin(deviceId);
    return BigNumber(income * GameConfig::addCoinByAdMinCoefficient) < lackOfCoin &&
           lackOfCoin < BigNumber(income * GameConfig::addCoinByAdMaxCoefficient);
}

DataHandlerCallResult DeviceRules::TryUpdateAfterAd(parkObjIdEnum deviceId) {
    // Coins may have come in while the ad ran; a negative gap would take coins from the player.
    BigNumber lack = LackOfCoin(deviceId);
    // With a price of 500 and 450 owned, 50 is granted, which brings the coins up to the price
    // before the upgrade is tried.
    if (lack > BigNumber::ZERO) ItemDataHandler::Instance().GainItem(BigNumItemData::GetCoin(lack));
    return DeviceDataHandler::Instance().TryUpgrade(deviceId, false);
}

// Follows the base to its sculpture id, the id to the saved sculpture, and that sculpture's level
// to its profit. A break at any step logs a warning and adds 0, so the device keeps its plain sell
// price.
float DeviceRules::SculptureProfitOnBase(parkObjIdEnum baseId) {
    std::optional<int> sculptureId =
        EconomySources::GetSnowSculptures().GetSnowSculptureIdOnBase(static_cast<int>(baseId));
    if (!sculptureId) {
        LogUtil::LogWarn("获取雪雕底座设施失败");
        return 0;
    }
    const SnowSculptureStorageModel* sculpture = nullptr;
    for (const auto& entry : GamePlayDataHandler::Instance().Storage().snowSculptures)
        if (entry.id == *sculptureId) sculpture = &entry;
    if (!sculpture) {
        LogUtil::LogWarn("获取雪雕DTO失败");
        return 0;
    }
    const SnowSculptureLevelConfig* level =
        SnowSculptureConfigMgr::Instance().GetSnowSculptureLevelConfigByIdAndLevel(sculpture->id, sculpture->level);
    if (!level) {
        LogUtil::LogWarn("获取雪雕等级配置失败");
        return 0;
    }
    return level->profit;
}

BigNumber DeviceRules::GetDeviceSettleCoin(parkObjIdEnum deviceId) {
    BigNumber price =
        GamePropertyMgr::Instance().TryGetPropertyValue(deviceId, PropertyIdEnum::SellPrice, BigNumber::ZERO);
    int id = static_cast<int>(deviceId);
    // The range test includes both ends and relies on the sculpture bases having consecutive enum
    // values. A different device numbered between them would get the sculpture lookup too.
    bool isSculptureBase = id >= static_cast<int>(parkObjIdEnum::SnowSculptureBase1) &&
                           id <= static_cast<int>(parkObjIdEnum::SnowSculptureBase5);
    // A sell price of 120 on a base whose sculpture yields 30 gives 150.
    return isSculptureBase ? price + BigNumber(SculptureProfitOnBase(deviceId)) : price;
}

bool DeviceRules::IsStoreCoinFull(parkObjIdEnum deviceId) {
    return GamePlaySettlement::GetStoreCoinNumById(static_cast<int>(deviceId)) >
           GamePropertyMgr::Instance().TryGetPropertyValue(deviceId, PropertyIdEnum::MaxStoreCoin, BigNumber::ZERO);
}

std::vector<GameGuestGiveTipsUnlockData> DeviceRules::GetCurAllCanUpgradeDevice() {
    std::vector<GameGuestGiveTipsUnlockData> wishes;
    AppendCurAllCanUpgradeDevice(wishes);
    return wishes;
}

void DeviceRules::AppendCurAllCanUpgradeDevice(std::vector<GameGuestGiveTipsUnlockData>& into) {
    // Devices that give no wish are passed over, and the order of the rest is kept.
    for (const auto& entry : GamePlayDataHandler::Instance().Storage().devices)
        if (auto wish = CheckIsDeviceCanUpgradeForGameTips(entry)) into.push_back(*wish);
}

std::optional<GameGuestGiveTipsUnlockData> DeviceRules::CheckIsDeviceCanUpgradeForGameTips(
    const DeviceStorageModel& storage) {
    const int target = storage.isUnlock ? storage.level + 1 : 1;
    auto& tables = DeviceConfigMgr::Instance();
    if (target >= tables.GetDeviceMaxLevel(storage.id)) return std::nullopt;
    const DeviceConfig* row = tables.GetConfigByDeviceIdAndLevel(storage.id, target);
    if (!row) return std::nullopt;
    const BigNumItemData* price = row->GetUnlockCoinItemData();
    // A row without a price item passes as free. Conditions are tested separately below, so owning
    // the price alone is not enough for a wish.
    if (price && !ItemDataHandler::Instance().CheckIsItemEnough(*price)) return std::nullopt;
    if (!UnlockConditionHelper::CheckIfConditionMeet(row->unlockCondition)) return std::nullopt;
    // Pairs the price of the next level with the level held now, which is 0 for a locked device
    // even if its entry holds another number.
    return GameGuestGiveTipsUnlockData(storage.id, row->GetUnlockCoin(), storage.isUnlock ? storage.level : 0);
}

}  // namespace game

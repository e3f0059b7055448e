/*
 * Holds the player's item amounts in one list of entries, changes them and tells listeners about
 * coins, experience and function cards. Reading an amount goes through GetOwnItemByItemId, which
 * adds a zero entry for an item not yet owned, so even a query can grow the list. Using an item
 * passes from UseItem's checks to UseWith, which asks the installed handlers to apply it. Single
 * gains and spends do not save, while the list form of SpendItem does.
 */
#include "game/state/handlers/ItemDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/FuncCardSubType.h"
#include "game/core/config/FunctionCardConfigMgr.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/SaveFileWriter.h"
#include "game/state/records/StoragePathConfig.h"
#include "game/state/rules/ParkIncomeCalculator.h"

namespace game {

ItemDataHandler& ItemDataHandler::Instance() {
    return eng::SingletonInstance<ItemDataHandler>();
}

void ItemDataHandler::LoadLocalData() {
    // A load that yields no value starts the player with a default record instead of failing.
    storage = StoreUtil::Load<ItemStorageModel>(StoragePathConfig::ITEM_DATA_SAVE_PATH).value_or(ItemStorageModel{});
}

void ItemDataHandler::SaveLocalData() {
    SaveFileWriter::Save(StoragePathConfig::ITEM_DATA_SAVE_PATH, storage);
}

UserBigNumItemData& ItemDataHandler::GetOwnItemByItemId(int itemId) {
    for (auto& item : storage.ownItems)
        if (item.itemId == itemId) return item;
    // Adding an entry may move the others, so do not keep a returned reference across a call that
    // can add an item.
    return GainNewUserItem(itemId, BigNumber::ZERO);
}

UserBigNumItemData& ItemDataHandler::GainNewUserItem(int itemId, BigNumber num) {
    int uuid = GetUUid();
    return storage.ownItems.emplace_back(itemId, num, uuid);
}

int ItemDataHandler::GetUUid() {
    // The counter is raised before it is returned and lives in the saved record, so numbering
    // continues after a restart: a stored 7 gives 8.
    return ++storage.curUUid;
}

std::vector<BigNumItemData> ItemDataHandler::SumPerItem(const std::vector<BigNumItemData>& itemData) {
    std::vector<BigNumItemData> sums;
    for (const auto& entry : itemData) {
        // Repeated ids are merged into their first position: 6 of A, 1 of B and 6 of A become 12
        // of A and 1 of B.
        auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.itemId == entry.itemId; });
        if (it == sums.end())
            sums.push_back(entry);
        else
            it->num = it->num + entry.num;
    }
    return sums;
}

bool ItemDataHandler::CheckIsItemsEnough(const std::vector<BigNumItemData>& itemData) {
    for (const auto& sum : SumPerItem(itemData))
        if (!CheckIsItemEnough(sum)) return false;
    return true;
}

void ItemDataHandler::GainItem(const BigNumItemData& itemData) {
    auto& entry = GetOwnItemByItemId(itemData.itemId);
    entry.num = entry.num + itemData.num;
    // The event comes after the new amount is stored, so a listener that reads the item gets the
    // updated number.
    TryInvokeItemChangeEvent(itemData.itemId);
}

void ItemDataHandler::GainItems(const std::vector<BigNumItemData>& itemData) {
    for (const auto& entry : itemData) GainItem(entry);
}

bool ItemDataHandler::SpendItem(const BigNumItemData& itemData) {
    auto& entry = GetOwnItemByItemId(itemData.itemId);
    // An amount equal to what is owned passes and leaves zero; a larger one changes nothing and
    // raises no event.
    if (entry.num < itemData.num) return false;
    entry.num = entry.num - itemData.num;
    TryInvokeItemChangeEvent(itemData.itemId);
    return true;
}

DataHandlerCallResult ItemDataHandler::SpendItem(const std::vector<BigNumItemData>& itemData) {
    // The check on the sums makes the list all or nothing. With 10 coins owned, two entries of 6
    // would each pass alone, but their sum of 12 is refused before anything is taken.
    if (!CheckIsItemsEnough(itemData))
        return DataHandlerCallResult::FailWithKey("ShowToast_ResourceNotEnough", CallResultEnum::ResNotEnough);
    for (const auto& entry : itemData) SpendItem(entry);
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

void ItemDataHandler::TryInvokeItemChangeEvent(int itemId) {
    if (itemId == BigNumItemData::COIN) {
        EventMgr::Instance().coinChange.Invoke();
        return;
    }
    if (itemId == BigNumItemData::EXP) {
        EventMgr::Instance().expChange.Invoke();
        return;
    }
    const auto* config = ItemConfigMgr::Instance().GetItemConfigById(itemId);
    // An item without a config row raises nothing, and neither do function cards with a subtype
    // from coinCardForShow upwards.
    if (config && config->mainType == ItemMainType::FunctionCard &&
        config->subType < FuncCardSubType::coinCardForShow)
        EventMgr::Instance().getFunctionCard.Invoke(itemId);
}

UseItemResult ItemDataHandler::Refuse(const std::string& message) {
    LogUtil::LogWarn(message);
    return UseItemResult::GetFail(message);
}

UseItemResult ItemDataHandler::UseItem(const BigNumItemData& itemData) {
    const auto* config = ItemConfigMgr::Instance().GetItemConfigById(itemData.itemId);
    if (!config) return Refuse("使用物品失败: 物品不存在");
    bool usable = config->mainType == ItemMainType::FunctionCard ||
                  config->mainType == ItemMainType::SnowSculpture;
    // Until the use handlers are installed, even a usable type is refused here, which also keeps
    // UseWith from calling through a null pointer.
    if (!usable || !useHandlers_)
        return Refuse("使用物品失败: 该类型物品不能使用, id:" + std::to_string(itemData.itemId));
    if (!CheckIsItemEnough(itemData)) return Refuse("使用物品失败，物品数量不足");
    return UseWith(itemData, config->mainType);
}

UseItemResult ItemDataHandler::UseWith(const BigNumItemData& itemData, ItemMainType mainType) {
    if (mainType == ItemMainType::FunctionCard) {
        DataHandlerCallResult used = useHandlers_->TryUseFunctionCard(itemData);
        // The card handler took its one card before its save.
        if (!used.result) return UseItemResult::GetFail(used.msg);
        return UseItemResult::GetSucc(std::nullopt);
    }
    std::optional<std::vector<BigNumItemData>> got;
    DataHandlerCallResult used = useHandlers_->TryUseSnowSculpture(itemData, got);
    if (!used.result) return UseItemResult::GetFail(used.msg);
    // The sculptures are taken after the handler has accepted them, so a refusal costs nothing.
    // UseItem has already checked that the whole amount is owned.
    SpendItem(itemData);
    return UseItemResult::GetSucc(std::move(got));
}

int ItemDataHandler::FuncCardEffectiveTime(int itemId) {
    const auto* card = FunctionCardConfigMgr::Instance().GetItemConfigById(itemId);
    return card ? card->effectiveTime : 0;
}

BigNumber ItemDataHandler::ChangeMinuteCoinToNum(int minute) {
    return ParkIncomeCalculator::GetEveryMinuteProfit() * BigNumber(minute);
}

BigNumber ItemDataHandler::CalculateCoinCardToCoinNum(int itemId, int num) {
    const auto* config = ItemConfigMgr::Instance().GetItemConfigById(itemId);
    if (!config || config->mainType != ItemMainType::FunctionCard) {
        LogUtil::LogWarn("只能计算金币道具卡");
        return BigNumber::ZERO;
    }
    // The card's minutes are multiplied by the income and the card count: two 30-minute cards at
    // 200 coins a minute give 30 * 200 * 2 = 12000.
    if (config->subType == FuncCardSubType::coinCard)
        return ChangeMinuteCoinToNum(FuncCardEffectiveTime(itemId)) * BigNumber(num);
    // The minute's income is divided down to one second: at 600 coins a minute, five of these give
    // 600 / 60 * 5 = 50.
    if (config->subType == FuncCardSubType::coinCardForShow && itemId == CoinCard1Sec)
        return ParkIncomeCalculator::GetEveryMinuteProfit() / BigNumber(60) * BigNumber(num);
    if (config->subType == FuncCardSubType::coinCardForShow && itemId == CoinCard1Min)
        return ParkIncomeCalculator::GetEveryMinuteProfit() * BigNumber(num);
    // This is reached by function cards that are not coin cards, and by display cards whose id is
    // neither of the two known ones.
    LogUtil::LogErr("CalculateCoinCardToCoinNum error, id: " + std::to_string(itemId));
    return BigNumber::ZERO;
}

}  // namespace game

/*
 * Keeps the chests' progress inside the shared game storage and pays their awards. Init has to
 * come first: it hands over the storage and adds entries for configured chests that have none.
 * Readers get snapshots that join a saved entry with the config row of its level, while
 * TryOpenChest works on the live entry. An opening runs through the checks, the level change, the
 * awards, the red dot and the save, in that order.
 */
#include "game/features/orders/collections/TreasureChestDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/TreasureChestConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"

namespace game {

namespace {

// Position named in the event that clears the chest's dot.
const auto kChestDot = static_cast<RedPointPos>(402);
// Awards with one of these two ids are paid out as coins by Grant instead of being added as items.
constexpr int kCoinCardMinute = 52311;
constexpr int kCoinCardSecond = 52312;

}  // namespace

TreasureChestDataHandler& TreasureChestDataHandler::Instance() {
    return eng::SingletonInstance<TreasureChestDataHandler>();
}

// The storage is shared, not copied, so changes to its entries land directly in the game's own
// model.
void TreasureChestDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    TryBuildAllTreasureChestStorage();
}

void TreasureChestDataHandler::TryBuildAllTreasureChestStorage() {
    if (!_storage) return;
    auto ids = TreasureChestConfigMgr::Instance().GetAllTreasureChestId();
    if (!ids) return;
    // Chests that already have an entry are left alone, so saved progress survives and a repeated
    // call adds nothing.
    for (TreasureChestIdEnum id : *ids) {
        bool saved = false;
        for (const auto& entry : _storage->treasureChests) saved = saved || entry.chestId == id;
        if (!saved) _storage->treasureChests.emplace_back(id, 1);
    }
}

// Gives the first matching live entry, so writes through the pointer change the storage. Null
// means no storage or no entry. Don't keep the pointer while entries are added, since that may
// move them.
TreasureChestStorageModel* TreasureChestDataHandler::GetTreasureChestStorageModelById(TreasureChestIdEnum chestId) {
    if (_storage)
        for (auto& entry : _storage->treasureChests)
            if (entry.chestId == chestId) return &entry;
    LogUtil::LogWarn("未获取到宝箱存储数据");
    return nullptr;
}

// Empty when there is no saved entry. A missing config row still gives a snapshot, with its
// TreasureChestConfig empty, so callers have to check both.
std::optional<TreasureChestDto> TreasureChestDataHandler::GetTreasureChestDtoById(TreasureChestIdEnum chestId) {
    const TreasureChestStorageModel* entry = nullptr;
    if (_storage)
        for (const auto& e : _storage->treasureChests)
            if (e.chestId == chestId && !entry) entry = &e;
    if (!entry) {
        LogUtil::LogErr("未获取到宝箱存储数据");
        return std::nullopt;
    }
    TreasureChestDto dto;
    dto.chestId = entry->chestId;
    dto.level = entry->level;
    dto.isOpenedLastChest = entry->isOpenedLastChest;
    if (const auto* config = TreasureChestConfigMgr::Instance().GetTreasureChestConfigByIdAndLevel(chestId, entry->level))
        dto.TreasureChestConfig = *config;
    else
        LogUtil::LogWarn("未获取到宝箱的配置");
    return dto;
}

// True as soon as the last level is reached, even if that level's chest is still unopened;
// IsOpenedLastChest tells the two cases apart.
bool TreasureChestDataHandler::IsTreasureChestMaxLevel(TreasureChestIdEnum chestId) {
    const TreasureChestStorageModel* entry = GetTreasureChestStorageModelById(chestId);
    return entry && entry->level >= GameConfig::treasureChestMaxLevel;
}

bool TreasureChestDataHandler::IsOpenedLastChest(TreasureChestIdEnum chestId) {
    const TreasureChestStorageModel* entry = GetTreasureChestStorageModelById(chestId);
    return entry && entry->isOpenedLastChest;
}

bool TreasureChestDataHandler::ShouldShowCanOpenChestRedPoint() {
    if (!_storage) return false;
    for (const auto& entry : _storage->treasureChests) {
        if (entry.chestId != TreasureChestIdEnum::SnowSculptureTreasure) continue;
        if (entry.isOpenedLastChest) return false;
        const auto* config = TreasureChestConfigMgr::Instance().GetTreasureChestConfigByIdAndLevel(
            TreasureChestIdEnum::SnowSculptureTreasure, entry.level);
        // Reaching the condition exactly is enough: with a condition of 10, a count of 9 gives
        // false and 10 gives true. A missing config row gives false.
        return config && SnowSculptureDataHandler::Instance().GetSnowSculptureCurNum() >= config->condition;
    }
    return false;
}

void TreasureChestDataHandler::Grant(const BigNumItemData& award) {
    ItemDataHandler& items = ItemDataHandler::Instance();
    if (award.itemId == kCoinCardMinute || award.itemId == kCoinCardSecond) {
        // The card's id and count are first converted to a coin amount, and that amount is
        // granted.
        items.GainItem(BigNumItemData::GetCoin(items.CalculateCoinCardToCoinNum(award.itemId, award.num.GetIntValue())));
        return;
    }
    items.GainItem(award);
}

// Checks come before changes, so a refused opening leaves the entry, the items and the save as
// they were.
DataHandlerCallResult TreasureChestDataHandler::TryOpenChest(TreasureChestIdEnum chestId) {
    std::optional<TreasureChestDto> dto = GetTreasureChestDtoById(chestId);
    // Both parts are needed: a chest at the last level can still be opened once, and that opening
    // sets the flag which refuses the next one.
    if (dto && dto->level >= GameConfig::treasureChestMaxLevel && dto->isOpenedLastChest)
        return DataHandlerCallResult::GetFail("宝箱已满级");
    if (!dto) return DataHandlerCallResult::GetFail("获取宝箱DTO失败");
    if (!dto->TreasureChestConfig) return DataHandlerCallResult::GetFail("获取宝箱配置失败");
    // The row belongs to the level being opened and is held apart from the entry. Opening at level
    // 2 thus pays the awards of level 2, although the entry already stands at 3 by then.
    const TreasureChestConfig config = *dto->TreasureChestConfig;
    if (chestId == TreasureChestIdEnum::SnowSculptureTreasure &&
        SnowSculptureDataHandler::Instance().GetSnowSculptureCurNum() < config.condition)
        return DataHandlerCallResult::GetFail(StrUtil::ReplacePlaceHolder(
            "当前雪雕不够打开宝箱的条件，需要{0}个雪雕", std::to_string(config.condition)));
    TreasureChestStorageModel* entry = GetTreasureChestStorageModelById(chestId);
    if (!entry) return DataHandlerCallResult::GetFail("获取宝箱存储数据失败");
    // The last level has no successor, so its opening is recorded by the flag and the level stays
    // put.
    if (entry->level >= GameConfig::treasureChestMaxLevel)
        entry->isOpenedLastChest = true;
    else
        entry->level += 1;
    for (const auto& award : config.awards) Grant(award);
    // Asked after the level change, so it concerns the next chest. With 12 sculptures and a next
    // condition of 10 the dot stays; with 15 it is cleared.
    if (!ShouldShowCanOpenChestRedPoint()) EventMgr::Instance().RedPointClearEvent.Invoke(kChestDot);
    // Saving comes last so that the new level and the granted awards are stored together.
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

void TreasureChestDataHandler::DefaultChest() {
    if (!_storage || _storage->treasureChests.empty()) return;
    _storage->treasureChests.front().level = 1;
    _storage->treasureChests.front().isOpenedLastChest = false;
}

}  // namespace game

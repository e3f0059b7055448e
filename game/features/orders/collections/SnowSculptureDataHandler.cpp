/*
 * Keeps the saved sculpture entries in step with the configuration, applies gained items to them
 * and works out which sculptures stand on the pedestals. Init must supply the storage first and
 * adds the missing entries, on which the lookups by id depend. TryUseSnowSculpture edits a copy,
 * commits it, pays for any surplus and only then raises the event that refreshes the book
 * statistics. The display queries share a cached id list, which is built on first need and
 * replaced when GetShowOutSnowSculptureIdList runs.
 */
#include "game/features/orders/collections/SnowSculptureDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/SnowSculptureConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/features/orders/collections/TreasureChestDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"

namespace game {

namespace {

const auto kChestDot = static_cast<RedPointPos>(402);

std::string WithId(const char* text, int id) { return StrUtil::ReplacePlaceHolder(text, std::to_string(id)); }

// Gives null when the level has no configuration, which callers must check; asking one level past
// the last configured one is a normal case.
const SnowSculptureLevelConfig* LevelRecord(int id, int level) {
    return SnowSculptureConfigMgr::Instance().GetSnowSculptureLevelConfigByIdAndLevel(id, level);
}

}  // namespace

SnowSculptureDataHandler& SnowSculptureDataHandler::Instance() {
    return eng::SingletonInstance<SnowSculptureDataHandler>();
}

void SnowSculptureDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    // The cached ids belong to the previous storage, so they are dropped and rebuilt on the next
    // query.
    _showOutSnowSculptureIdList.reset();
    TryBuildAllSnowSculptureStorage();
}

// Can run repeatedly: only ids without an entry are appended, so saved progress stays and newly
// configured sculptures gain an entry.
void SnowSculptureDataHandler::TryBuildAllSnowSculptureStorage() {
    if (!_storage) return;
    for (const auto& config : SnowSculptureConfigMgr::Instance().GetAllSnowSculptureConfigs())
        if (!GetSnowSculptureStorageModelById(config.id))
            _storage->snowSculptures.emplace_back(config.id, false, 1, 0);
}

// The result points into the storage itself, so writing through it changes the record to be saved.
// Null means no storage or an unknown id.
SnowSculptureStorageModel* SnowSculptureDataHandler::GetSnowSculptureStorageModelById(int id) {
    if (!_storage) return nullptr;
    for (auto& entry : _storage->snowSculptures)
        if (entry.id == id) return &entry;
    return nullptr;
}

int SnowSculptureDataHandler::GetSnowSculptureTotalNum() const {
    return static_cast<int>(SnowSculptureConfigMgr::Instance().GetAllSnowSculptureConfigs().size());
}

int SnowSculptureDataHandler::GetSnowSculptureCurNum() {
    if (!_storage) {
        LogUtil::LogErr("雪雕存储数据获取失败");
        return 0;
    }
    return static_cast<int>(std::count_if(_storage->snowSculptures.begin(), _storage->snowSculptures.end(),
                                          [](const SnowSculptureStorageModel& e) { return e.isUnlocked; }));
}

float SnowSculptureDataHandler::GetSnowSculptureTotalProfit() {
    if (!_storage) return 0;
    float sum = 0;
    for (const auto& entry : _storage->snowSculptures)
        if (const auto* level = LevelRecord(entry.id, entry.level)) sum += level->profit;
    return sum;
}

void SnowSculptureDataHandler::RemoveSnowSculptureNewLabel(int id) {
    SnowSculptureStorageModel* entry = GetSnowSculptureStorageModelById(id);
    if (!entry) {
        LogUtil::LogWarn("读取雪雕本地存储失败");
        return;
    }
    // The file is written only when the flag really changes.
    if (!entry->isNew) return;
    entry->isNew = false;
    MainDataHandler::SaveLocalData();
}

std::optional<std::vector<int>> SnowSculptureDataHandler::GetShowOutSnowSculptureIdList() {
    if (!_storage) {
        LogUtil::LogErr("获取雪雕存储数据失败");
        return std::nullopt;
    }
    std::vector<SnowSculptureIdAndProfitAndStar> shown;
    for (const auto& entry : _storage->snowSculptures) {
        if (!entry.isUnlocked) continue;
        const auto* config = SnowSculptureConfigMgr::Instance().GetSnowSculptureConfigById(entry.id);
        if (!config) {
            LogUtil::LogWarn("获取雪雕配置失败");
            continue;
        }
        const auto* level = LevelRecord(entry.id, entry.level);
        if (!level) {
            LogUtil::LogWarn("获取雪雕等级配置失败");
            continue;
        }
        shown.push_back({entry.id, level->profit, config->star});
    }
    // Highest profit first, ties by id; the rarity sort keeps that order between equal stars.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return a.profit != b.profit ? a.profit > b.profit : a.id < b.id;
    });
    // The cut comes before the rarity sort, so profit alone decides who is shown. With
    // id:profit:star of 1:9:1, 2:7:3, 3:7:2, 4:5:3, 5:4:1 and 6:3:3, sculpture 6 drops out despite
    // its stars, and the final order is 2, 4, 3, 1, 5.
    if (shown.size() > static_cast<size_t>(kShownMax)) shown.resize(kShownMax);
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.star > b.star; });
    std::vector<int> ids;
    for (const auto& s : shown) ids.push_back(s.id);
    _showOutSnowSculptureIdList = ids;
    return ids;
}

// Builds the cache on first use. Without storage it returns a static empty list, so callers can
// always hold a reference; that reference must not be kept across a rebuild.
const std::vector<int>& SnowSculptureDataHandler::ShownList() {
    static const std::vector<int> none;
    if (!_showOutSnowSculptureIdList) GetShowOutSnowSculptureIdList();
    return _showOutSnowSculptureIdList ? *_showOutSnowSculptureIdList : none;
}

int SnowSculptureDataHandler::UnlockedPedestalNum() {
    int unlocked = 0;
    for (int i = 0; i < kPedestalCount; ++i)
        if (DeviceDataHandler::Instance().IsDeviceUnlock(static_cast<parkObjIdEnum>(kFirstPedestal + i))) ++unlocked;
    return unlocked;
}

// With 3 unlocked pedestals and 5 listed sculptures the result is 3, meaning the first 3 in rarity
// order.
int SnowSculptureDataHandler::GetCurShowSnowSculptureNum() {
    const std::vector<int>& list = ShownList();
    return std::min(UnlockedPedestalNum(), static_cast<int>(list.size()));
}

float SnowSculptureDataHandler::GetCurShowSnowSculptureProfit() {
    const int n = GetCurShowSnowSculptureNum();
    const std::vector<int>& list = ShownList();
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        // Profit is read at the entry's present level, while the choice and order of ids come from
        // the cached list.
        const SnowSculptureStorageModel* entry = GetSnowSculptureStorageModelById(list[static_cast<size_t>(i)]);
        if (!entry) continue;
        if (const auto* level = LevelRecord(entry->id, entry->level)) sum += level->profit;
    }
    return sum;
}

std::optional<int> SnowSculptureDataHandler::GetSnowSculptureIdOnBase(int baseDeviceId) {
    if (baseDeviceId < kFirstPedestal || baseDeviceId >= kFirstPedestal + kPedestalCount) return std::nullopt;
    auto& devices = DeviceDataHandler::Instance();
    if (!devices.IsDeviceUnlock(static_cast<parkObjIdEnum>(baseDeviceId))) return std::nullopt;
    // Counts the unlocked pedestals before this one, so locked ones leave no gap in the list. If
    // 34140 and 34142 are unlocked and 34141 is not, 34142 gets k = 1 and shows the second id,
    // while 34141 was already turned away above.
    size_t k = 0;
    for (int id = kFirstPedestal; id < baseDeviceId; ++id)
        if (devices.IsDeviceUnlock(static_cast<parkObjIdEnum>(id))) ++k;
    const std::vector<int>& list = ShownList();
    if (k >= list.size()) return std::nullopt;
    return list[k];
}

// Collects what it can and returns a partly filled record instead of failing: a missing item or
// sculpture configuration is only logged, while missing storage or a missing entry ends the work
// with the id and configurations set.
SnowSculptureDto SnowSculptureDataHandler::GetSnowSculptureDtoById(int id) {
    SnowSculptureDto dto;
    dto.id = id;
    if (const auto* item = ItemConfigMgr::Instance().GetItemConfigById(id))
        dto.snowSculptureItemConfig = *item;
    else
        LogUtil::LogWarn(WithId("获取雪雕物品配置失败,id={0}", id));
    if (const auto* config = SnowSculptureConfigMgr::Instance().GetSnowSculptureConfigById(id))
        dto.sculptureConfig = *config;
    else
        LogUtil::LogWarn(WithId("获取雪雕配置失败,id={0}", id));
    if (!_storage) {
        LogUtil::LogWarn(WithId("游戏存储为空,id={0}", id));
        return dto;
    }
    const SnowSculptureStorageModel* entry = GetSnowSculptureStorageModelById(id);
    if (!entry) {
        LogUtil::LogWarn(WithId("通过ID获取雪雕区存储信息失败,id={0}", id));
        return dto;
    }
    dto.isUnlocked = entry->isUnlocked;
    dto.isNew = entry->isNew;
    dto.level = entry->level;
    dto.nowExp = entry->exp;
    if (const auto* now = LevelRecord(id, entry->level))
        dto.snowSculptureNowLevelConfig = *now;
    else
        LogUtil::LogWarn(WithId("雪雕等级配置获取失败,id={0}", id));
    // No next level is expected at the top, so this is logged as plain information, not as a
    // warning.
    if (const auto* next = LevelRecord(id, entry->level + 1))
        dto.snowSculptureNextLevelConfig = *next;
    else
        LogUtil::Log(WithId("雪雕下一等级配置获取失败,id={0}", id));
    return dto;
}

std::optional<std::vector<SnowSculptureDto>> SnowSculptureDataHandler::GetAllSnowSculptureDto() {
    const auto& configs = SnowSculptureConfigMgr::Instance().GetAllSnowSculptureConfigs();
    if (configs.empty()) {
        LogUtil::LogErr("获取雪雕配置错误");
        return std::nullopt;
    }
    std::vector<SnowSculptureDto> list;
    for (const auto& config : configs) list.push_back(GetSnowSculptureDtoById(config.id));
    return list;
}

// An unknown id is logged and answers false, just like a sculpture that can still level up.
bool SnowSculptureDataHandler::IsSnowSculptureMaxLevel(int id) {
    const SnowSculptureStorageModel* entry = GetSnowSculptureStorageModelById(id);
    if (!entry) {
        LogUtil::LogErr("获取雪雕本地数据错误");
        return false;
    }
    return entry->level >= GameConfig::snowSculptureMaxLevel;
}

// Each item is worth one exp, and exp starts at 0 after each level. With exp 4, a requirement of
// 10 and 8 items, 6 complete the level and the other 2 go towards the next. A failure can come
// after some levels were already added, so the caller must pass a copy.
std::optional<std::string> SnowSculptureDataHandler::LevelUp(SnowSculptureStorageModel& entry, int amount,
                                                             int& left) {
    left = amount;
    for (int round = 0; round < kMaxLevelUpRounds && left > 0 && entry.level < GameConfig::snowSculptureMaxLevel;
         ++round) {
        const auto* level = LevelRecord(entry.id, entry.level);
        if (!level) return std::string("获取雪雕等级配置失败");
        // Stored exp at or above the requirement gives 0, so that level is gained without using an
        // item.
        const int need = std::max(0, level->upToNextLevelNeedExp - entry.exp);
        if (left < need) {
            entry.exp += left;
            left = 0;
        } else {
            entry.level += 1;
            entry.exp = 0;
            left -= need;
        }
    }
    return std::nullopt;
}

DataHandlerCallResult SnowSculptureDataHandler::TryUseSnowSculpture(
    const BigNumItemData& bigNumItemData, std::optional<std::vector<BigNumItemData>>& resolveGetItem) {
    resolveGetItem.reset();
    const BigNumItemData item = bigNumItemData;
    if (item.num < BigNumber(1)) return DataHandlerCallResult::GetFail("所给物品数量不足");
    SnowSculptureStorageModel* saved = GetSnowSculptureStorageModelById(item.itemId);
    if (!saved) return DataHandlerCallResult::GetFail("获取雪雕本地存储失败");
    // Work goes on in a copy, so a refusal from LevelUp leaves the saved entry as it was.
    SnowSculptureStorageModel entry = *saved;
    int amount = item.num.GetIntValue();
    const bool unlocks = !entry.isUnlocked;
    // The first item pays for the unlock and the rest count as exp: 3 items on a locked sculpture
    // unlock it and pass 2 to LevelUp. With a single item LevelUp has nothing to do and leaves no
    // surplus.
    if (unlocks) {
        entry.level = 1;
        entry.exp = 0;
        entry.isUnlocked = true;
        entry.isNew = true;
        amount -= 1;
    }
    int left = 0;
    if (auto refused = LevelUp(entry, amount, left)) return DataHandlerCallResult::GetFail(*refused);
    *saved = entry;
    // Asked after the entry has been written back, and only for a new unlock.
    if (unlocks && TreasureChestDataHandler::Instance().ShouldShowCanOpenChestRedPoint())
        EventMgr::Instance().RedPointShowEvent.Invoke(kChestDot);
    // Surplus items turn into coins at the configured rate: 4 left at 50 each pay 200.
    // resolveGetItem stays empty when nothing was converted.
    if (left > 0) {
        BigNumItemData coins = BigNumItemData::GetCoin(GetResolveCoinNum(item.itemId) * BigNumber(left));
        ItemDataHandler::Instance().GainItem(coins);
        resolveGetItem = std::vector<BigNumItemData>{coins};
    }
    // Raised last, because the listener in IllustratedBookDataHandler reads the counts and profit
    // straight from the storage.
    EventMgr::Instance().getSnowSculpture.Invoke(item.itemId);
    return DataHandlerCallResult::GetSucc();
}

// Only the amount of the first resolve entry is used; an unknown id or an empty list is worth zero
// coins.
BigNumber SnowSculptureDataHandler::GetResolveCoinNum(int snowSculptureId) const {
    const auto* config = SnowSculptureConfigMgr::Instance().GetSnowSculptureConfigById(snowSculptureId);
    if (!config || config->getItemsAfterResolve.empty()) return BigNumber::ZERO;
    return config->getItemsAfterResolve.front().num;
}

// Entries are reset in place and none is removed, so each id keeps its entry. The cached display
// list is not touched here.
void SnowSculptureDataHandler::DefaultSnowSculpture() {
    if (!_storage) return;
    for (auto& entry : _storage->snowSculptures) {
        entry.isUnlocked = false;
        entry.isNew = false;
        entry.level = 1;
        entry.exp = 0;
    }
}

}  // namespace game

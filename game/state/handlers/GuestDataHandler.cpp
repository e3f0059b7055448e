/*
 * Manages what the park record knows of each guest kind and combines it with the guest tables.
 * Init must run first: it makes sure that each table row has a saved entry and fills the
 * multiplier map from the saved levels. Experience gains and their preview share CalculateLevelUp,
 * and a real gain then refreshes the kind's multipliers and saves. The view methods join a saved
 * entry with its kind row and level row, and log what they cannot find.
 */
#include "game/state/handlers/GuestDataHandler.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/MainDataHandler.h"

namespace game {

namespace {

// These two kinds are left out of GetUnlockedGuestList by id.
constexpr int LITTLE_BOY = 60100;
constexpr int LITTLE_GIRL = 60101;

}  // namespace

GuestDataHandler& GuestDataHandler::Instance() {
    return eng::SingletonInstance<GuestDataHandler>();
}

void GuestDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    storage_ = std::move(storage);
    const auto& kinds = GuestConfigMgr::Instance().GetGuestConfigs();
    // Must precede the multiplier loop below, which dereferences the entry of each table row
    // without a null check.
    for (const auto& row : kinds)
        if (!GetGuestStorageModelById(row.id)) storage_->guestStorage.emplace_back(row.id, false, 1, 0);
    // Done before the multipliers are built, so that they come from the row of level 1 and not of
    // level 0.
    for (auto& guest : storage_->guestStorage)
        if (guest.level == 0) guest.level = 1;
    guestIdAndProfitDict.clear();
    for (const auto& row : kinds)
        guestIdAndProfitDict[row.id] = ProfitAtLevel(row.id, GetGuestStorageModelById(row.id)->level);
}

// The pointer leads into the record's own list, so writing through it changes the saved state.
// Init passes through here no entries; it appends its own before others ask.
GuestStorageModel* GuestDataHandler::GetStorage(int id, bool isInit) {
    GuestStorageModel* entry = GetGuestStorageModelById(id);
    if (!entry && !isInit) LogUtil::LogErr("Get guest storage error, id: " + std::to_string(id));
    return entry;
}

GuestStorageModel* GuestDataHandler::GetGuestStorageModelById(int guestId) {
    for (auto& guest : storage_->guestStorage)
        if (guest.id == guestId) return &guest;
    return nullptr;
}

bool GuestDataHandler::TryUnlockGuest(int guestId) {
    GuestStorageModel* entry = GetStorage(guestId, false);
    if (!entry) return false;
    // The event fires only on the change from locked to unlocked, so repeated calls do not
    // announce twice. The flag is set first, so a listener that asks IsUnlock already gets true.
    if (!entry->isUnlock) {
        entry->isUnlock = true;
        EventMgr::Instance().guestUnlock.Invoke(guestId);
    }
    return true;
}

bool GuestDataHandler::IsUnlock(int guestId) {
    const GuestStorageModel* entry = GetStorage(guestId, false);
    return entry && entry->isUnlock;
}

int GuestDataHandler::GetGuestCurUnlockNum() const {
    // Before Init there is no record, and the count is simply zero.
    if (!storage_) return 0;
    int count = 0;
    for (const auto& guest : storage_->guestStorage)
        if (guest.isUnlock && IsNormalKind(guest.id)) ++count;
    return count;
}

// Counts table rows, not saved entries, so it works without a park record and ignores kinds that
// survive only in a save.
int GuestDataHandler::GetGuestTotalNum() const {
    int count = 0;
    for (const auto& row : GuestConfigMgr::Instance().GetGuestConfigs())
        if (row.guestClass == GuestClassEnum::Normal) ++count;
    return count;
}

std::vector<int> GuestDataHandler::GetUnlockedGuestList() const {
    std::vector<int> ids;
    // Filters by the two ids and not by class, so an unlocked kind of another class is listed here
    // although GetGuestCurUnlockNum does not count it.
    for (const auto& guest : storage_->guestStorage)
        if (guest.isUnlock && guest.id != LITTLE_BOY && guest.id != LITTLE_GIRL) ids.push_back(guest.id);
    return ids;
}

// A level above the maximum also counts as full. An unknown kind gives false, so false alone does
// not prove that the kind exists.
bool GuestDataHandler::IsGuestMaxLevel(int guestId) {
    const GuestStorageModel* entry = GetGuestStorageModelById(guestId);
    if (!entry) {
        LogUtil::LogWarn("判断顾客满级：获取顾客存储数据失败");
        return false;
    }
    return entry->level >= GameConfig::guestMaxLevel;
}

// The outputs get defaults first and are filled step by step, so each early return leaves them
// defined. A need of -1 together with level 1 and no experience means that the kind has no entry;
// with a saved level it can mean a missing level row.
void GuestDataHandler::GetGuestLevelAndExp(int guestId, int& guestLevel, int& guestExp, int& upToNextLevelNeedExp,
                                           float& profit, std::optional<std::string>& attributeName) {
    guestLevel = 1;
    guestExp = 0;
    upToNextLevelNeedExp = -1;
    profit = 0;
    attributeName.reset();
    const GuestStorageModel* entry = GetGuestStorageModelById(guestId);
    if (!entry) {
        LogUtil::LogWarn("获取顾客的等级和经验值：获取顾客存储数据失败");
        return;
    }
    guestLevel = entry->level;
    guestExp = entry->guestExp;
    const GuestLevelConfig* level = LevelRow(guestId, entry->level);
    if (!level) {
        LogUtil::LogWarn("获取顾客的等级和经验值：获取顾客等级配置失败");
        return;
    }
    upToNextLevelNeedExp = level->upToNextLevelNeedExp;
    // The row's attribute value, which belongs to the label given out in attributeName.
    profit = level->attributeValue;
    const GuestConfig* kind = KindRow(guestId);
    if (!kind) {
        LogUtil::LogWarn("获取顾客的等级和经验值：获取顾客配置失败");
        return;
    }
    attributeName = kind->attributeLabel;
}

// Uses the same calculation as TryGainExp but writes to the caller's variables, so the entry stays
// as it is. It does not ask whether the kind is unlocked.
void GuestDataHandler::GetGuestLevelAndExpAfterGetExp(int guestId, int getExpValue, int& guestLevel, int& guestExp,
                                                      int& upToNextLevelNeedExp, float& profit) {
    guestLevel = 1;
    guestExp = 0;
    upToNextLevelNeedExp = -1;
    profit = 0;
    const GuestStorageModel* entry = GetGuestStorageModelById(guestId);
    if (!entry) {
        LogUtil::LogWarn("获取假如顾客获得一定经验值之后的等级和经验值：获取顾客存储数据失败");
        return;
    }
    CalculateLevelUp(guestId, getExpValue, entry->level, entry->guestExp, guestLevel, guestExp);
    const GuestLevelConfig* level = LevelRow(guestId, guestLevel);
    if (!level) {
        LogUtil::LogWarn("获取顾客的等级和经验值：获取顾客等级配置失败");
        return;
    }
    upToNextLevelNeedExp = level->upToNextLevelNeedExp;
    profit = level->profit;
}

// Spends the experience level by level. If level 1 needs 10 and level 2 needs 20, a kind at level
// 1 with 5 experience that gains 30 has 35, pays 10, then 20, and ends at level 3 with 5 left,
// provided that level 3 needs more than 5 or is the maximum.
void GuestDataHandler::CalculateLevelUp(int guestId, int getExpValue, int lastLevel, int lastExp, int& nowLevel,
                                        int& nowExp) const {
    nowLevel = lastLevel;
    nowExp = lastExp;
    // Without a row for the starting level the outputs stay at the old level and experience, and
    // the gain is not added.
    const GuestLevelConfig* row = LevelRow(guestId, lastLevel);
    if (!row) {
        LogUtil::LogWarn("计算等级提升（不真的升级）:获取等级配置失败");
        return;
    }
    // In 64 bits: experience near the int limit must not wrap while it is summed.
    int64_t total = static_cast<int64_t>(lastExp) + getExpValue;
    int level = lastLevel;
    // The row is tested first because the lookup at the end of the loop may find none. A total
    // equal to the need is enough to rise.
    while (row && level < GameConfig::guestMaxLevel && total >= row->upToNextLevelNeedExp) {
        total -= row->upToNextLevelNeedExp;
        row = LevelRow(guestId, ++level);
    }
    nowLevel = level;
    // The sum may exceed what the saved int can hold, so it is capped instead of wrapping.
    nowExp = static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

DataHandlerCallResult GuestDataHandler::TryGainExp(int guestId, int getExpValue) {
    GuestStorageModel* entry = GetGuestStorageModelById(guestId);
    if (!entry || !entry->isUnlock) return DataHandlerCallResult::GetFail("顾客未解锁或顾客ID输入有误");
    if (getExpValue < 0) return DataHandlerCallResult::GetFail("获得经验值不能为负数");
    // A kind already at the maximum is refused, whereas a gain that reaches the maximum on the way
    // keeps its surplus.
    if (IsGuestMaxLevel(guestId)) return DataHandlerCallResult::GetFail("顾客已经满级");
    // The entry's fields serve as input and output at once. This works because the old level and
    // experience are passed by value, so writing the results cannot disturb them.
    CalculateLevelUp(guestId, getExpValue, entry->level, entry->guestExp, entry->level, entry->guestExp);
    if (!LevelRow(guestId, entry->level)) {
        LogUtil::LogWarn("某个顾客获得经验值（真的升级）:获取等级配置失败");
        return DataHandlerCallResult::GetFail("获取等级配置失败");
    }
    // Without this refresh the map would keep the multipliers of the old level until the next
    // Init.
    guestIdAndProfitDict[guestId] = ProfitAtLevel(guestId, entry->level);
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

// Builds as much of the view as the data allows. A missing kind row or level row is logged and its
// fields keep their defaults; only a missing saved entry ends the work early.
GuestInfoDto GuestDataHandler::GetGuestInfoDto(int guestId) {
    GuestInfoDto dto;
    if (const GuestConfig* kind = KindRow(guestId))
        dto.guestConfig = *kind;
    else
        LogUtil::LogWarn("顾客配置获取错误");
    const GuestStorageModel* entry = GetGuestStorageModelById(guestId);
    if (!entry) {
        LogUtil::LogWarn("顾客数据记录获取失败");
        return dto;
    }
    dto.level = entry->level;
    dto.exp = entry->guestExp;
    if (const GuestLevelConfig* level = LevelRow(guestId, entry->level)) {
        dto.upToNextLevelNeedExp = level->upToNextLevelNeedExp;
        dto.nowProfit = level->profit;
        dto.attributeValue = level->attributeValue;
    } else {
        LogUtil::LogWarn("顾客等级配置获取错误");
    }
    // At the maximum there is no next level to look up, so nextLevelProfit keeps its default and
    // no warning is logged.
    if (IsGuestMaxLevel(guestId)) return dto;
    if (const GuestLevelConfig* next = LevelRow(guestId, entry->level + 1))
        dto.nextLevelProfit = next->profit;
    else
        LogUtil::LogWarn("下一级顾客等级配置获取错误");
    return dto;
}

// Nothing and an empty list differ: the first means no record, the second that no saved kind
// qualifies.
std::optional<std::vector<GuestInfoDto>> GuestDataHandler::GetAllGuestInfoDtos() {
    if (!storage_) {
        LogUtil::LogWarn("获取游客数据失败");
        return std::nullopt;
    }
    std::vector<GuestInfoDto> dtos;
    for (const auto& guest : storage_->guestStorage) {
        const GuestConfig* kind = KindRow(guest.id);
        // A saved kind without a table row is logged and skipped, so one stale entry does not
        // spoil the whole list. Kinds of other classes are left out silently.
        if (!kind) {
            LogUtil::LogWarn("获取游客配置失败");
            continue;
        }
        if (kind->guestClass == GuestClassEnum::Normal) dtos.push_back(GetGuestInfoDto(guest.id));
    }
    return dtos;
}

// The tables hold increases, and adding 1 turns them into factors: a profit of 0.5 becomes 1.5,
// and an attribute value of 0 becomes 1, which changes nothing when multiplied.
NormalAndAttributeProfit GuestDataHandler::ProfitAtLevel(int guestId, int level) {
    const GuestLevelConfig* row = LevelRow(guestId, level);
    if (!row) return {};
    return {row->profit + 1, row->attributeValue + 1};
}

const GuestConfig* GuestDataHandler::KindRow(int guestId) {
    for (const auto& row : GuestConfigMgr::Instance().GetGuestConfigs())
        if (row.id == guestId) return &row;
    return nullptr;
}

// An id without a table row counts as not normal.
bool GuestDataHandler::IsNormalKind(int guestId) {
    const GuestConfig* kind = KindRow(guestId);
    return kind && kind->guestClass == GuestClassEnum::Normal;
}

const GuestLevelConfig* GuestDataHandler::LevelRow(int guestId, int level) {
    return GuestConfigMgr::Instance().GetGuestLevelConfigByIdAndLevel(guestId, level);
}

}  // namespace game

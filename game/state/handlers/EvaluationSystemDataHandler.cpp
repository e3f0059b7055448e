/*
 * Runs the park's rating: unlocking it, raising its level and describing the present and next
 * level. Config rows give the names, conditions and rewards, while the values held against the
 * conditions are read live from other handlers. CanUpgradeEvaluationSystem stores a snapshot in
 * evaluationSystemDto; the upgrade takes its rewards from that snapshot, and the situation string
 * reads its conditions from it. So a check has to come before either. Init must supply the park
 * record before anything that reads or changes the saved level.
 */
#include "game/state/handlers/EvaluationSystemDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/ConfigText.h"
#include "game/core/config/EvaluationSystemConfigMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/SdkReports.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/rules/EconomySources.h"
#include "game/state/rules/ParkIncomeCalculator.h"

namespace game {

namespace {

const EvaluationSystemConfig* Row(int level) {
    return EvaluationSystemConfigMgr::Instance().GetEvaluationSystemConfigByLevel(level);
}

// A level lists nothing with the single entry "-1" (or no entry at all).
bool ListsNone(const std::vector<std::string>& entries) {
    // Only a lone "-1" counts as the marker; beside other entries it is treated as an ordinary
    // entry.
    return entries.empty() || (entries.size() == 1 && entries.front() == "-1");
}

// The condition kinds in the order the row lists them, each once.
std::vector<EvaluationConditionEnum> ConditionOrder(const EvaluationSystemConfig& row) {
    // The row's own order is kept so that conditions are shown and checked as the table lists
    // them. Entries that begin with 3, 1, 3 give the kinds 3, 1. A kind that can't be parsed
    // becomes 0.
    std::vector<EvaluationConditionEnum> order;
    for (const std::string& entry : row.condition) {
        auto kind =
            static_cast<EvaluationConditionEnum>(ConfigText::ParseInt(ConfigText::Split(entry).front()).value_or(0));
        if (std::find(order.begin(), order.end(), kind) == order.end()) order.push_back(kind);
    }
    return order;
}

}  // namespace

EvaluationSystemDataHandler& EvaluationSystemDataHandler::Intstance() {
    return eng::SingletonInstance<EvaluationSystemDataHandler>();
}

// The rating is unlocked on the first load that finds it locked; later loads see the saved flag
// and skip this, so the level-1 guests aren't granted again. That first-time path already calls
// GuestDataHandler and saves, from within Init.
void EvaluationSystemDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    gamePlayStorageModel = std::move(storage);
    if (!IsEvaluationSystemUnlocked()) {
        DataHandlerCallResult unlocked = TryUnlockEvaluationSystem();
        if (unlocked.result)
            LogUtil::Log("评级系统解锁成功");
        else
            LogUtil::LogErr(unlocked.msg);
    }
    // Built whatever the unlock returned, since it depends only on the config tables.
    InitGuestUnlockEvaluationLevelNameDic();
}

void EvaluationSystemDataHandler::InitGuestUnlockEvaluationLevelNameDic() {
    // Cleared first so that a repeated Init leaves no names from an earlier build.
    guestUnlockEvaluationLevelNameDic.clear();
    const auto& rows = EvaluationSystemConfigMgr::Instance().GetAllEvaluationSystemConfigs();
    if (rows.empty()) {
        LogUtil::LogErr("评级配置获取错误");
        return;
    }
    for (const auto& row : rows) {
        auto rewards = RewardsOfLevel(row.level);
        // Null means the level's rewards couldn't be read. A level that simply has no rewards
        // gives an empty list and passes without a warning.
        if (!rewards) {
            LogUtil::LogWarn(StrUtil::ReplacePlaceHolder("{0}级评级奖励获取失败", std::to_string(row.level)));
            continue;
        }
        for (const auto& reward : *rewards)
            if (reward.rewardEnum == EvaluationRewardEnum::NewGuest)
                guestUnlockEvaluationLevelNameDic.emplace(reward.value, row.name);
    }
}

// Grants the guests of level 1 here because TryUpgradeLevelOfEvaluationSystem pays only for the
// level being reached, from 2 upwards when the saved level starts at 1. The flag is set before the
// guests are tried, and a guest that fails to unlock is logged without undoing it.
DataHandlerCallResult EvaluationSystemDataHandler::TryUnlockEvaluationSystem() {
    if (IsEvaluationSystemUnlocked()) return DataHandlerCallResult::GetFail("已经解锁过评级系统了");
    gamePlayStorageModel->isUnlockEvaluationSystem = true;
    for (const auto& reward : RewardsOfLevel(1).value_or(std::vector<EvaluationSystemReward>{})) {
        if (reward.rewardEnum != EvaluationRewardEnum::NewGuest) continue;
        if (GuestDataHandler::Instance().TryUnlockGuest(reward.value))
            LogUtil::Log("成功解锁顾客" + std::to_string(reward.value));
        else
            LogUtil::LogErr("解锁顾客" + std::to_string(reward.value) + "失败！");
    }
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

bool EvaluationSystemDataHandler::IsMaxLevel() const {
    const auto& rows = EvaluationSystemConfigMgr::Instance().GetAllEvaluationSystemConfigs();
    if (rows.empty()) {
        LogUtil::LogErr("评级配置获取失败");
        return false;
    }
    // Takes the row count as the top level, which relies on levels numbered from 1 without gaps:
    // with 10 rows, level 10 is the last. An empty table gives false above, so it isn't mistaken
    // for the maximum.
    return GetEvaluationSystemLevel() >= static_cast<int>(rows.size());
}

// The returned pointer refers into the dictionary, so it mustn't be kept across a rebuild by
// InitGuestUnlockEvaluationLevelNameDic.
const std::string* EvaluationSystemDataHandler::GetEvaluationLevelNameByGuestId(int guestId) const {
    auto it = guestUnlockEvaluationLevelNameDic.find(guestId);
    return it == guestUnlockEvaluationLevelNameDic.end() ? nullptr : &it->second;
}

// Builds a fresh snapshot on each call. A missing row is logged and its fields keep their
// defaults, so callers get a partly filled result instead of a failure.
EvaluationSystemDto EvaluationSystemDataHandler::GetEvaluationSystemDto() const {
    EvaluationSystemDto dto;
    dto.level = GetEvaluationSystemLevel();
    dto.isMaxLevel = IsMaxLevel();
    if (const EvaluationSystemConfig* current = Row(dto.level)) {
        dto.curLevelName = current->name;
        dto.curLevelImg = current->img;
    } else {
        LogUtil::LogErr("获取当前评级配置失败");
    }
    dto.curMaxGuestNumInPark = EconomySources::Get().GetParkMaxGuestNum();
    dto.curProfitPerMinute = ParkIncomeCalculator::GetEveryMinuteProfit();
    // No next level exists here, so the next-level fields stay at their defaults.
    if (dto.isMaxLevel) return dto;
    const int next = dto.level + 1;
    if (const EvaluationSystemConfig* nextRow = Row(next)) {
        dto.nextLevelName = nextRow->name;
        dto.nextLevelImg = nextRow->img;
    } else {
        LogUtil::LogErr("获取下一评级配置失败");
    }
    // Null says the conditions couldn't be read and blocks an upgrade; an empty list says there
    // are none and lets it pass.
    dto.nextLevelCondition = ConditionsOfLevel(next);
    if (!dto.nextLevelCondition)
        LogUtil::LogErr(StrUtil::ReplacePlaceHolder("获取下一评级条件失败,下一条评级等级为{0}", std::to_string(next)));
    dto.nextLevelReward = RewardsOfLevel(next);
    if (!dto.nextLevelReward) LogUtil::LogErr("获取下一评级奖励失败");
    return dto;
}

// Reads the present total for one kind from the handler that keeps it. An unknown kind logs an
// error and gives -1, which fails a condition whose need is 0 or more.
int EvaluationSystemDataHandler::GetNowEvaluationConditionValue(EvaluationConditionEnum conditionEnum) const {
    const IParkCounters& counters = MainDataHandler::Instance().GetParkCounters();
    switch (conditionEnum) {
        case EvaluationConditionEnum::Exp:
            return ItemDataHandler::Instance().GetExpNum().GetIntValue();
        case EvaluationConditionEnum::HotSell:
            return counters.GetHotSellTotalSuccTimes();
        case EvaluationConditionEnum::SchoolBus:
            return counters.GetSchoolGuestSuccTime();
        case EvaluationConditionEnum::TreasureHunt:
            return counters.GetTreasureHuntTotalStartTimes();
        case EvaluationConditionEnum::Airplane:
            return counters.GetAirplaneTotalSuccStartTimes();
        case EvaluationConditionEnum::Mascot:
            return counters.GetMascotTotalSuccGenerateGuestNum();
        case EvaluationConditionEnum::Order:
            return counters.GetOrderFinishedTimes();
        case EvaluationConditionEnum::Ad:
            return UserDataHandler::Instance().GetUserSeeTime();
        default:
            LogUtil::LogErr("类型输入错误");
            return -1;
    }
}

DataHandlerCallResult EvaluationSystemDataHandler::CanUpgradeEvaluationSystem() {
    if (IsMaxLevel()) return DataHandlerCallResult::GetFail("已满级，无法升级");
    // Stored in the member, not a local, because the upgrade and AppendCurSituationString read it
    // afterwards. At the top level the method returns earlier and the previous snapshot stays.
    evaluationSystemDto = GetEvaluationSystemDto();
    if (!evaluationSystemDto->nextLevelCondition) return DataHandlerCallResult::GetFail("下一级条件获取失败");
    for (const auto& condition : *evaluationSystemDto->nextLevelCondition) {
        // The first unmet condition ends the check, so only that one is logged. With no conditions
        // the loop does nothing and the upgrade is allowed.
        if (condition.isFinished) continue;
        LogUtil::Log(
            StrUtil::ReplacePlaceHolders("{0}条件不满足：需要{1},现有{2}",
                                         {ConditionName(condition.conditionEnum), std::to_string(condition.needValue),
                                          std::to_string(condition.nowValue)}));
        return DataHandlerCallResult::GetFail("条件不满足");
    }
    return DataHandlerCallResult::GetSucc();
}

DataHandlerCallResult EvaluationSystemDataHandler::TryUpgradeLevelOfEvaluationSystem() {
    DataHandlerCallResult check = CanUpgradeEvaluationSystem();
    if (!check.result) return check;
    // The snapshot was taken before this step, so its "next" level is the one just reached: going
    // from 3 to 4 pays the rewards of row 4. Rebuilding the snapshot before the loop would pay for
    // row 5.
    ++gamePlayStorageModel->evaluationSystemLevel;
    // Unreadable rewards count as none, and the level still rises. Reward kinds other than coins
    // and guests are passed over.
    for (const auto& reward : evaluationSystemDto->nextLevelReward.value_or(std::vector<EvaluationSystemReward>{})) {
        if (reward.rewardEnum == EvaluationRewardEnum::Coin)
            ItemDataHandler::Instance().GainItem(BigNumItemData::GetCoin(BigNumber(reward.value)));
        else if (reward.rewardEnum == EvaluationRewardEnum::NewGuest)
            GuestDataHandler::Instance().TryUnlockGuest(reward.value);
    }
    // Comes after the level and rewards have changed, so the report is made from the new state;
    // the save follows it.
    SdkReports::ReportUserDataWhenUpgrade();
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

std::string EvaluationSystemDataHandler::GetCurSituationString() const {
    std::string text;
    AppendCurSituationString(text);
    return text;
}

// The level is read live, but the condition values are those of the last check. Level 3 might give
// "3|Exp,120/200|Order,4/5", while the top level gives just its number. If no check has been made,
// the level alone is written and an error logged.
void EvaluationSystemDataHandler::AppendCurSituationString(std::string& out) const {
    StrUtil::AppendInt(out, GetEvaluationSystemLevel());
    if (IsMaxLevel()) return;
    if (!evaluationSystemDto || !evaluationSystemDto->nextLevelCondition) {
        LogUtil::LogErr("GetCurSituationString error: the next level's conditions have not been checked");
        return;
    }
    for (const auto& condition : *evaluationSystemDto->nextLevelCondition) {
        out += '|';
        out += ConditionName(condition.conditionEnum);
        out += ',';
        StrUtil::AppendInt(out, condition.nowValue);
        out += '/';
        StrUtil::AppendInt(out, condition.needValue);
    }
}

std::optional<std::vector<EvaluationSystemReward>> EvaluationSystemDataHandler::RewardsOfLevel(int level) {
    const EvaluationSystemConfig* row = Row(level);
    if (!row) return std::nullopt;
    // Handled before the dictionary is asked for, so the "-1" marker is never looked up as a
    // reward.
    if (ListsNone(row->reward)) return std::vector<EvaluationSystemReward>{};
    return EvaluationSystemConfigMgr::Instance().GetEvaluationRewardDictionaryByLevel(level);
}

std::optional<std::vector<EvaluationConditionDto>> EvaluationSystemDataHandler::ConditionsOfLevel(int level) const {
    const EvaluationSystemConfig* row = Row(level);
    if (!row) return std::nullopt;
    std::vector<EvaluationConditionDto> conditions;
    if (ListsNone(row->condition)) return conditions;
    auto needs = EvaluationSystemConfigMgr::Instance().GetEvaluationConditionDictionaryByLevel(level);
    if (!needs) return std::nullopt;
    for (EvaluationConditionEnum kind : ConditionOrder(*row)) {
        EvaluationConditionDto dto;
        dto.conditionEnum = kind;
        // Needs the dictionary to hold every kind that ConditionOrder found in the same row.
        dto.needValue = needs->at(kind);
        dto.nowValue = GetNowEvaluationConditionValue(kind);
        // Reaching the need exactly is enough: 5 of 5 is finished, 4 of 5 is not.
        dto.isFinished = dto.nowValue >= dto.needValue;
        conditions.push_back(dto);
    }
    return conditions;
}

// The enum's number is the index into the table, so the names must stay in the order of the enum
// values. 1 gives "Exp"; a number past the end, such as 9, is returned as digits.
std::string EvaluationSystemDataHandler::ConditionName(EvaluationConditionEnum conditionEnum) {
    static const char* const names[] = {"Null",     "Exp",    "HotSell", "SchoolBus", "TreasureHunt",
                                        "Airplane", "Mascot", "Order",   "Ad"};
    int value = static_cast<int>(conditionEnum);
    return value >= 0 && value < static_cast<int>(std::size(names)) ? names[value] : std::to_string(value);
}

}  // namespace game

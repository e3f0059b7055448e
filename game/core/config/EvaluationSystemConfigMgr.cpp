/*
 * Loads the park rating table and turns its "kind,number" texts into typed conditions and rewards.
 * Both dictionary getters go through ReadPairs, which takes the field to read as a member pointer
 * along with the error texts to log, and then cast the kinds to their own enum. The tutorial
 * lookup builds on the condition getter. Init has to run first, since until then no level is
 * found.
 */
#include "game/core/config/EvaluationSystemConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/config/ConfigText.h"
#include "game/core/util/LogUtil.h"

namespace game {
namespace {

// An unreadable number is logged and becomes 0, so its pair is kept: "1,x" reads as (1, 0).
int ParseOrZero(const std::string& text, const char* errorText) {
    auto value = ConfigText::ParseInt(text);
    if (value) return *value;
    LogUtil::LogErr(errorText);
    return 0;
}

}  // namespace

EvaluationSystemConfigMgr& EvaluationSystemConfigMgr::Instance() {
    return eng::SingletonInstance<EvaluationSystemConfigMgr>();
}

void EvaluationSystemConfigMgr::Init() {
    ConfigTable::Load(AssetNameEnum::cfgEvaluationSystemConfig, _evaluationSystemConfigs);
}

const EvaluationSystemConfig* EvaluationSystemConfigMgr::GetEvaluationSystemConfigByLevel(int level) const {
    return ConfigTable::FindFirst(_evaluationSystemConfigs, [&](const auto& c) { return c.level == level; });
}

std::optional<std::vector<std::pair<int, int>>> EvaluationSystemConfigMgr::ReadPairs(
    int level, std::vector<std::string> EvaluationSystemConfig::*entries, PairTexts texts) const {
    const EvaluationSystemConfig* config = GetEvaluationSystemConfigByLevel(level);
    if (!config) {
        LogUtil::LogErr("评级系统配置获取为空");
        return std::nullopt;
    }
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& entry : config->*entries) {
        // "-1" or a wrong number of parts gives up the whole list, including pairs already read. A
        // list without entries gives an empty result instead of nothing.
        if (entry == "-1") return std::nullopt;
        auto parts = ConfigText::Split(entry);
        if (parts.size() != 2) return std::nullopt;
        // The kind is read in its own statement because the order in which call arguments are
        // evaluated is not fixed; this way its error is logged before the value's.
        int kind = ParseOrZero(parts[0], texts.kindError);
        pairs.emplace_back(kind, ParseOrZero(parts[1], texts.valueError));
    }
    return pairs;
}

std::optional<std::map<EvaluationConditionEnum, int>> EvaluationSystemConfigMgr::GetEvaluationConditionDictionaryByLevel(
    int level) const {
    auto pairs = ReadPairs(level, &EvaluationSystemConfig::condition, {"评级条件枚举string->int错误", "评级条件值string->int错误"});
    if (!pairs) return std::nullopt;
    std::map<EvaluationConditionEnum, int> conditions;
    // emplace keeps the first entry of a kind: "1,50" followed by "1,80" leaves 50.
    for (auto [kind, value] : *pairs) conditions.emplace(static_cast<EvaluationConditionEnum>(kind), value);
    return conditions;
}

std::optional<std::vector<EvaluationSystemReward>> EvaluationSystemConfigMgr::GetEvaluationRewardDictionaryByLevel(
    int level) const {
    auto pairs = ReadPairs(level, &EvaluationSystemConfig::reward, {"评级奖励枚举string->int错误", "评级奖励值string->int错误"});
    if (!pairs) return std::nullopt;
    std::vector<EvaluationSystemReward> rewards;
    // Unlike the conditions, repeated kinds all stay, each as its own reward.
    for (auto [kind, value] : *pairs) rewards.push_back({static_cast<EvaluationRewardEnum>(kind), value});
    return rewards;
}

int EvaluationSystemConfigMgr::GetLevel2EvaluationNeedExpForTutorial() const {
    // Asked first so that a table without level 2 gives -1 quietly; ReadPairs would log an error
    // for it.
    if (!GetEvaluationSystemConfigByLevel(2)) return -1;
    auto conditions = GetEvaluationConditionDictionaryByLevel(2);
    if (!conditions) return -1;
    auto it = conditions->find(EvaluationConditionEnum::Exp);
    return it == conditions->end() ? -1 : it->second;
}

}  // namespace game

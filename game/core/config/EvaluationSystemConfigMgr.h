#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/config/EvaluationConditionEnum.h"
#include "game/core/config/EvaluationSystemConfig.h"
#include "game/core/config/EvaluationSystemReward.h"

namespace game {

// The park rating levels.
class EvaluationSystemConfigMgr {
public:
    static EvaluationSystemConfigMgr& Instance();

    void Init();

    const std::vector<EvaluationSystemConfig>& GetAllEvaluationSystemConfigs() const { return _evaluationSystemConfigs; }
    const EvaluationSystemConfig* GetEvaluationSystemConfigByLevel(int level) const;
    // Condition kind to required number; nothing when the level is missing, has no conditions ("-1") or holds a
    // malformed entry.
    std::optional<std::map<EvaluationConditionEnum, int>> GetEvaluationConditionDictionaryByLevel(int level) const;
    // The rewards in entry order; nothing as for the conditions.
    std::optional<std::vector<EvaluationSystemReward>> GetEvaluationRewardDictionaryByLevel(int level) const;
    // The experience rating level 2 requires; -1 when there is none.
    int GetLevel2EvaluationNeedExpForTutorial() const;

private:
    struct PairTexts {
        const char* kindError;
        const char* valueError;
    };
    // The entries as (kind, number) pairs; nothing for a missing level, "-1" or a malformed entry.
    std::optional<std::vector<std::pair<int, int>>> ReadPairs(int level, std::vector<std::string> EvaluationSystemConfig::*entries,
                                                              PairTexts texts) const;

    std::vector<EvaluationSystemConfig> _evaluationSystemConfigs;
};

}  // namespace game

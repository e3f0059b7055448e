#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/EvaluationConditionEnum.h"
#include "game/core/config/EvaluationSystemReward.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/EvaluationSystemDto.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The park rating: its level in the park record, the view of the rating window, the check of the next level's
// conditions and the rise with its rewards. A level whose row lists no conditions or no rewards ("-1") asks
// nothing or grants nothing.
class EvaluationSystemDataHandler {
public:
    std::shared_ptr<GamePlayStorageModel> gamePlayStorageModel;
    // The view built by the last CanUpgradeEvaluationSystem; none before the first check of the run.
    std::optional<EvaluationSystemDto> evaluationSystemDto;
    // Guest kind to the name of the level whose rewards unlock it.
    std::map<int, std::string> guestUnlockEvaluationLevelNameDic;

    static EvaluationSystemDataHandler& Intstance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    bool IsEvaluationSystemUnlocked() const { return gamePlayStorageModel->isUnlockEvaluationSystem; }
    // Sets the rating up once per park and unlocks the guest kinds of level 1; its coins are not granted.
    DataHandlerCallResult TryUnlockEvaluationSystem();
    int GetEvaluationSystemLevel() const { return gamePlayStorageModel->evaluationSystemLevel; }
    bool IsMaxLevel() const;
    // Null when no level unlocks the kind.
    const std::string* GetEvaluationLevelNameByGuestId(int guestId) const;
    // A fresh view; the kept one is left alone.
    EvaluationSystemDto GetEvaluationSystemDto() const;
    // The live count of a condition; -1 with an error log for an unknown kind.
    int GetNowEvaluationConditionValue(EvaluationConditionEnum conditionEnum) const;
    // Whether every condition of the next level holds; keeps the view it built.
    DataHandlerCallResult CanUpgradeEvaluationSystem();
    // Rises one level and grants that level's rewards.
    DataHandlerCallResult TryUpgradeLevelOfEvaluationSystem();
    // The report text: the level, then "|Name,now/need" per next-level condition as the last check saw them.
    std::string GetCurSituationString() const;
    void AppendCurSituationString(std::string& out) const;

private:
    void InitGuestUnlockEvaluationLevelNameDic();
    // The rewards of a level: empty when its row lists none, nothing when the row is missing or malformed.
    static std::optional<std::vector<EvaluationSystemReward>> RewardsOfLevel(int level);
    // The conditions of a level with their live values: empty when its row lists none, nothing when the row is
    // missing or holds a malformed entry.
    std::optional<std::vector<EvaluationConditionDto>> ConditionsOfLevel(int level) const;
    static std::string ConditionName(EvaluationConditionEnum conditionEnum);
};

}  // namespace game

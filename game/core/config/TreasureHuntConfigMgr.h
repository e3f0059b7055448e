#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/TreasureHuntClearanceRewardConfig.h"
#include "game/core/config/TreasureHuntFunctionPieceConfig.h"
#include "game/core/config/TreasureHuntLevelConfig.h"
#include "game/core/config/TreasureHuntRewardPieceConfig.h"

namespace game {

// The treasure-hunt tables: levels (with their derived function-piece rules), function pieces, reward pieces and
// clearance rewards. A table whose resource is missing is absent, which some lookups tell apart from empty.
class TreasureHuntConfigMgr {
public:
    static TreasureHuntConfigMgr& Instance();

    void Init();

    // The whole tables; null when absent.
    const std::vector<TreasureHuntLevelConfig>* GetAllTreasureHuntLevelConfigs() const;
    const std::vector<TreasureHuntFunctionPieceConfig>* GetAllTreasureHuntFunctionPieceConfigs() const;
    const std::vector<TreasureHuntClearanceRewardConfig>* GetAllTreasureHuntClearanceRewardConfigs() const;
    const std::vector<TreasureHuntRewardPieceConfig>* GetAllTreasureHuntRewardPieceConfigs() const;

    const TreasureHuntLevelConfig* GetTreasureHuntLevelConfigById(int id) const;
    const TreasureHuntFunctionPieceConfig* GetTreasureHuntFunctionPieceConfigById(TreasureHuntFunctionPieceIdEnum id) const;
    // New lists in table order; nothing when the table is absent.
    std::optional<std::vector<const TreasureHuntClearanceRewardConfig*>> GetTreasureHuntClearanceRewardConfigsByLevelAndType(
        int levelId, TreasureHuntClearanceRewardTypeEnum type) const;
    std::optional<std::vector<const TreasureHuntRewardPieceConfig*>> GetTreasureHuntRewardPieceConfigsByLevelAndType(
        int levelId, TreasureHuntRewardPieceTypeEnum type) const;

private:
    // One rule per "piece id,cap,weight" text; texts with fewer than three parts or unreadable numbers are skipped.
    static std::vector<TreasureHuntFunctionPieceGenerateRule> ParseFunctionPieceRules(const std::vector<std::string>& texts);
    void ChangeFunctionPieceRule();

    std::optional<std::vector<TreasureHuntLevelConfig>> _treasureHuntLevelConfigs;
    std::optional<std::vector<TreasureHuntFunctionPieceConfig>> _treasureHuntFunctionPieceConfigs;
    std::optional<std::vector<TreasureHuntClearanceRewardConfig>> _treasureHuntClearanceRewardConfigs;
    std::optional<std::vector<TreasureHuntRewardPieceConfig>> _treasureHuntRewardPieceConfigs;
};

}  // namespace game

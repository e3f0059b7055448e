/*
 * Declares the shared holder of two tables, sculptures and sculpture levels, both filled by
 * Init(). Lookups hand out pointers to rows that stay owned by this object.
 */
#pragma once
#include <vector>

#include "game/core/config/SnowSculptureConfig.h"
#include "game/core/config/SnowSculptureLevelConfig.h"

namespace game {

// The snow sculptures and their levels.
class SnowSculptureConfigMgr {
public:
    static SnowSculptureConfigMgr& Instance();

    void Init();

    const std::vector<SnowSculptureConfig>& GetAllSnowSculptureConfigs() const { return _sculptureConfigs; }
    // Null for an id without a row.
    const SnowSculptureConfig* GetSnowSculptureConfigById(int id) const;
    const std::vector<SnowSculptureLevelConfig>& GetSnowSculptureLevelConfigs() const { return _sculptureLevelConfigs; }
    const SnowSculptureLevelConfig* GetSnowSculptureLevelConfigByIdAndLevel(int id, int level) const;

private:
    // One row per sculpture is expected, as the lookup stops at the first match.
    std::vector<SnowSculptureConfig> _sculptureConfigs;
    std::vector<SnowSculptureLevelConfig> _sculptureLevelConfigs;
};

}  // namespace game

#pragma once
#include <vector>

#include "game/core/config/ResidentAdConfig.h"

namespace game {

// The five boost levels, written in code.
class ResidentAdConfigMgr {
public:
    static ResidentAdConfigMgr& Instance();

    // Appends the five rows.
    void Init();

    const std::vector<ResidentAdConfig>& GetConfigs() const { return _configs; }
    // Null with a log line for a level without a row.
    const ResidentAdConfig* GetConfigByLevel(int level) const;
    int GetMaxLevel() const { return static_cast<int>(_configs.size()); }
    // Whole seconds of boost the level adds; 0 for a level without a row.
    int GetDurationByLevel(int level) const;
    // The free first boost.
    int GetUserFirstResidentDurationSec() const;
    int GetUserFirstResidentDurationMin() const;

private:
    std::vector<ResidentAdConfig> _configs;
};

}  // namespace game

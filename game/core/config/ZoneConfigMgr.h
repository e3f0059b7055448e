/*
 * Keeps the loaded zones in one vector, which both the lookup by id and the full list read without
 * copying.
 */
#pragma once
#include <vector>

#include "game/core/config/ZoneConfig.h"

namespace game {

// The zone table.
class ZoneConfigMgr {
public:
    static ZoneConfigMgr& Instance();

    void Init();

    const ZoneConfig* GetZoneConfigById(parkObjIdEnum zoneId) const;
    const std::vector<ZoneConfig>& GetAllConfigs() const { return _zoneConfigs; }

private:
    std::vector<ZoneConfig> _zoneConfigs;
};

}  // namespace game

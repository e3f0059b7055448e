/*
 * Fills the zone list from the zone table and answers lookups by comparing ids entry by entry.
 * Init must run first, since a lookup reads only what it loaded.
 */
#include "game/core/config/ZoneConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"

namespace game {

ZoneConfigMgr& ZoneConfigMgr::Instance() { return eng::SingletonInstance<ZoneConfigMgr>(); }

void ZoneConfigMgr::Init() { ConfigTable::Load(AssetNameEnum::cfgZone, _zoneConfigs); }

const ZoneConfig* ZoneConfigMgr::GetZoneConfigById(parkObjIdEnum zoneId) const {
    return ConfigTable::FindFirst(_zoneConfigs, [&](const auto& c) { return c.id == zoneId; });
}

}  // namespace game

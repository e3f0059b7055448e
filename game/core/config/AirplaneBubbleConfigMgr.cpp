/*
 * Loads the airplane event's stage table once through Init and finds a stage by its level with a
 * linear search in table order. Instance gives the one shared manager, and lookups find nothing
 * until Init has run.
 */
#include "game/core/config/AirplaneBubbleConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"

namespace game {

AirplaneBubbleConfigMgr& AirplaneBubbleConfigMgr::Instance() { return eng::SingletonInstance<AirplaneBubbleConfigMgr>(); }

void AirplaneBubbleConfigMgr::Init() { ConfigTable::Load(AssetNameEnum::cfgAirplaneBubbleConfig, _airplaneBubbleConfigs); }

const AirplaneBubbleConfig* AirplaneBubbleConfigMgr::GetAirplaneBubbleConfigByLevel(int level) const {
    return ConfigTable::FindFirst(_airplaneBubbleConfigs, [&](const auto& c) { return c.level == level; });
}

}  // namespace game

/*
 * Loads the sculptures and their level rows into two separate tables and searches each linearly.
 * The tables are joined only by the sculpture id, so a caller finds the sculpture in one and its
 * level values in the other.
 */
#include "game/core/config/SnowSculptureConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"

namespace game {

SnowSculptureConfigMgr& SnowSculptureConfigMgr::Instance() { return eng::SingletonInstance<SnowSculptureConfigMgr>(); }

void SnowSculptureConfigMgr::Init() {
    ConfigTable::Load(AssetNameEnum::cfgSnowSculpture, _sculptureConfigs);
    ConfigTable::Load(AssetNameEnum::cfgSnowSculptureLevel, _sculptureLevelConfigs);
}

const SnowSculptureConfig* SnowSculptureConfigMgr::GetSnowSculptureConfigById(int id) const {
    return ConfigTable::FindFirst(_sculptureConfigs, [&](const auto& c) { return c.id == id; });
}

// One id can have several level rows, so both fields must match; null when the pair has no row.
const SnowSculptureLevelConfig* SnowSculptureConfigMgr::GetSnowSculptureLevelConfigByIdAndLevel(int id, int level) const {
    return ConfigTable::FindFirst(_sculptureLevelConfigs, [&](const auto& c) { return c.id == id && c.level == level; });
}

}  // namespace game

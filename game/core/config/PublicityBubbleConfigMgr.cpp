/*
 * Loads the publicity stages into one table and finds a stage by its level with a linear search.
 * The first matching row wins, and a level without a row gives null.
 */
#include "game/core/config/PublicityBubbleConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"

namespace game {

PublicityBubbleConfigMgr& PublicityBubbleConfigMgr::Instance() { return eng::SingletonInstance<PublicityBubbleConfigMgr>(); }

void PublicityBubbleConfigMgr::Init() { ConfigTable::Load(AssetNameEnum::cfgPublicityBubbleConfig, _publicityBubbleConfigs); }

const PublicityBubbleConfig* PublicityBubbleConfigMgr::GetPublicityBubbleConfigByLevel(int level) const {
    return ConfigTable::FindFirst(_publicityBubbleConfigs, [&](const auto& c) { return c.level == level; });
}

}  // namespace game

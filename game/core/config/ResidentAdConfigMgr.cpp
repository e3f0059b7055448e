/*
 * Builds the boost levels in code instead of loading them, then serves each level's row and its
 * duration converted from minutes to seconds. The length of the free first boost comes from
 * GameConfig and not from these rows.
 */
#include "game/core/config/ResidentAdConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/config/GameConfig.h"
#include "game/core/util/LogUtil.h"

namespace game {

ResidentAdConfigMgr& ResidentAdConfigMgr::Instance() { return eng::SingletonInstance<ResidentAdConfigMgr>(); }

void ResidentAdConfigMgr::Init() {
    // Clearing first keeps a repeated Init() from doubling the rows, which would also double
    // GetMaxLevel(). Pointers from earlier lookups become invalid here.
    _configs.clear();
    // Levels must run from 1 without gaps, because GetMaxLevel() returns the row count.
    _configs.emplace_back(1, 2.0f, 10.0f);
    _configs.emplace_back(2, 2.5f, 9.0f);
    _configs.emplace_back(3, 3.0f, 8.0f);
    _configs.emplace_back(4, 3.5f, 7.0f);
    _configs.emplace_back(5, 4.0f, 5.0f);
}

const ResidentAdConfig* ResidentAdConfigMgr::GetConfigByLevel(int level) const {
    auto config = ConfigTable::FindFirst(_configs, [&](const auto& c) { return c.level == level; });
    if (!config) LogUtil::Log("GetConfigByLevel error level" + std::to_string(level));
    return config;
}

int ResidentAdConfigMgr::GetDurationByLevel(int level) const {
    const ResidentAdConfig* config = GetConfigByLevel(level);
    // Level 2 lasts 9 minutes, so it gives 540; a fraction of a second would be cut off.
    return config ? static_cast<int>(config->durationMin * 60) : 0;
}

int ResidentAdConfigMgr::GetUserFirstResidentDurationSec() const { return GameConfig::firstFreeResidentDurationMin * 60; }

int ResidentAdConfigMgr::GetUserFirstResidentDurationMin() const { return GameConfig::firstFreeResidentDurationMin; }

}  // namespace game

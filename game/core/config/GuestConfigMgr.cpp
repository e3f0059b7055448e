/*
 * Fills three vectors from the guest tables and answers lookups by scanning them for the first
 * matching row. Init must run before the lookups, since the vectors start empty. The results point
 * into these vectors, so loading again may leave held pointers dangling.
 */
#include "game/core/config/GuestConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/util/LogUtil.h"

namespace game {

GuestConfigMgr& GuestConfigMgr::Instance() { return eng::SingletonInstance<GuestConfigMgr>(); }

void GuestConfigMgr::Init() {
    ConfigTable::Load(AssetNameEnum::cfgGuest, _guestConfigs);
    ConfigTable::Load(AssetNameEnum::cfgGuestTips, _guestTipsConfigs);
    ConfigTable::Load(AssetNameEnum::cfjGuestLevel, _guestLevelConfigs);
}

const GuestConfig* GuestConfigMgr::GetGuestConfigById(int id) const {
    auto config = ConfigTable::FindFirst(_guestConfigs, [&](const auto& c) { return c.id == id; });
    if (!config) LogUtil::LogErr("GetGuestConfigById error, id: " + std::to_string(id) + " not found");
    return config;
}

// Both the guest and the level must match. A miss returns null without a log, unlike the other two
// lookups, so asking for a level past the last one is quiet.
const GuestLevelConfig* GuestConfigMgr::GetGuestLevelConfigByIdAndLevel(int guestId, int level) const {
    return ConfigTable::FindFirst(_guestLevelConfigs,
                                  [&](const auto& c) { return c.guestId == guestId && c.guestLevel == level; });
}

const GuestTipsConfig* GuestConfigMgr::GetGuestTipsConfigById(int id) const {
    auto config = ConfigTable::FindFirst(_guestTipsConfigs, [&](const auto& c) { return c.id == id; });
    if (!config) LogUtil::LogWarn("GetGuestTipsConfigById error, config not found");
    return config;
}

}  // namespace game

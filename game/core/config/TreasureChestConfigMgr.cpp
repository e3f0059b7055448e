/*
 * Loads the chest table, which holds one row per chest and level, and offers a lookup by that pair
 * and a list of the chest ids present. Both report a failure through the error log with the same
 * text, and the caller still has to handle the null or absent result.
 */
#include "game/core/config/TreasureChestConfigMgr.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/util/LogUtil.h"

namespace game {
namespace {

constexpr const char* kChestConfigError = "宝箱配置获取失败";

}  // namespace

TreasureChestConfigMgr& TreasureChestConfigMgr::Instance() { return eng::SingletonInstance<TreasureChestConfigMgr>(); }

void TreasureChestConfigMgr::Init() { ConfigTable::Load(AssetNameEnum::cfgTreasureChest, _treasureChestConfigs); }

const TreasureChestConfig* TreasureChestConfigMgr::GetTreasureChestConfigByIdAndLevel(TreasureChestIdEnum chestId,
                                                                                    int level) const {
    // The id alone is not enough, since the same chest appears once for each of its levels.
    auto config = ConfigTable::FindFirst(_treasureChestConfigs,
                                         [&](const auto& c) { return c.id == chestId && c.level == level; });
    if (!config) LogUtil::LogErr(kChestConfigError);
    return config;
}

std::optional<std::vector<TreasureChestIdEnum>> TreasureChestConfigMgr::GetAllTreasureChestId() const {
    // An empty table is reported as absent, so a list that is returned holds at least one id.
    if (_treasureChestConfigs.empty()) {
        LogUtil::LogErr(kChestConfigError);
        return std::nullopt;
    }
    std::vector<TreasureChestIdEnum> ids;
    // A chest's later level rows add nothing: rows with ids A, A, B, A give A, B.
    for (const auto& chest : _treasureChestConfigs)
        if (std::find(ids.begin(), ids.end(), chest.id) == ids.end()) ids.push_back(chest.id);
    return ids;
}

}  // namespace game

/*
 * Loads the item table into one vector and finds rows in it by id; Init has to come first.
 */
#include "game/core/config/ItemConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"

namespace game {

ItemConfigMgr& ItemConfigMgr::Instance() { return eng::SingletonInstance<ItemConfigMgr>(); }

void ItemConfigMgr::Init() { ConfigTable::Load(AssetNameEnum::cfgItem, _itemConfigs); }

// A miss gives null without a log, and MaterialConfigMgr passes that null on in its pairs.
const ItemConfig* ItemConfigMgr::GetItemConfigById(int id) const {
    return ConfigTable::FindFirst(_itemConfigs, [&](const auto& c) { return c.id == id; });
}

}  // namespace game

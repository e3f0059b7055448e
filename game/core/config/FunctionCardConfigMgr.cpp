/*
 * Loads the function card table and answers lookups from it by scanning the rows, so nothing is
 * found before Init has run.
 */
#include "game/core/config/FunctionCardConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"

namespace game {

FunctionCardConfigMgr& FunctionCardConfigMgr::Instance() { return eng::SingletonInstance<FunctionCardConfigMgr>(); }

void FunctionCardConfigMgr::Init() { ConfigTable::Load(AssetNameEnum::cfgFunctionCard, _functionCardConfigs); }

// With repeated item ids the first row wins. The pointer leads into the table and is invalid after
// another Init.
const FunctionCardConfig* FunctionCardConfigMgr::GetItemConfigById(int itemId) const {
    return ConfigTable::FindFirst(_functionCardConfigs, [&](const auto& c) { return c.itemId == itemId; });
}

std::vector<int> FunctionCardConfigMgr::GetAllFunctionCardItemIdList() const {
    std::vector<int> ids;
    // Keeps table order and repeated ids.
    for (const auto& card : _functionCardConfigs) ids.push_back(card.itemId);
    return ids;
}

}  // namespace game

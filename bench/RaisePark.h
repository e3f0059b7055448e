#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace bench {

// Raises the booted park's saved state: coins and experience to spare, every tutorial passed, every zone open,
// each device bought up `deviceShare` of its levels (at least its first; 1 for all of them) and each building
// property raised by up to `buildingLevels` levels.
inline void RaisePark(double deviceShare, int buildingLevels) {
    auto& items = game::ItemDataHandler::Instance();
    items.GainItem(game::BigNumItemData::COIN, game::BigNumber(1e15));
    items.GainItem(game::BigNumItemData::EXP, game::BigNumber(1e6));
    auto& tutorials = game::TutorialDataHandler::Instance();
    tutorials.storage.passedTutorialKeyList.assign(game::TutorialKeyEnum::all.begin(), game::TutorialKeyEnum::all.end());
    tutorials.SaveLocalData();
    for (const auto& zone : game::ZoneConfigMgr::Instance().GetAllConfigs())
        game::ZoneDataHandler::Instance().TryUnlockZone(zone.id);
    std::vector<std::pair<game::parkObjIdEnum, int>> devices;  // id, highest level
    for (const auto& row : game::DeviceConfigMgr::Instance().GetAllConfigs()) {
        auto at = std::find_if(devices.begin(), devices.end(), [&](auto& d) { return d.first == row.deviceId; });
        if (at == devices.end()) devices.emplace_back(row.deviceId, row.level);
        else at->second = std::max(at->second, row.level);
    }
    auto& deviceData = game::DeviceDataHandler::Instance();
    for (auto [id, levels] : devices)
        for (int i = 0; i < std::max(1, static_cast<int>(levels * deviceShare)); ++i)
            if (!deviceData.TryUpgrade(id, true).result) break;
    for (const auto& building : game::BuildingConfigMgr::Instance().GetBuildingConfigs())
        for (game::PropertyIdEnum property : building.canUpgradeProperty)
            for (int i = 0; i < buildingLevels; ++i)
                if (!game::BuildingUpgradeRules::TryUpgrade(building.buildingId, property).result) break;
}

}  // namespace bench

#include "game/state/rules/ZoneRules.h"

#include "game/core/config/ZoneConfigMgr.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

parkObjIdEnum ZoneRules::GetCurCanUnlockZone() {
    auto& zones = ZoneDataHandler::Instance();
    for (const auto& row : ZoneConfigMgr::Instance().GetAllConfigs())
        if (!zones.IsZoneUnlock(row.id) && zones.CheckCanZoneUnlock(&row).result) return row.id;
    return parkObjIdEnum::None;
}

}  // namespace game

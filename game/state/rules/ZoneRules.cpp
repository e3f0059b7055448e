#include "game/state/rules/ZoneRules.h"

#include "game/state/handlers/StateTables.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

parkObjIdEnum ZoneRules::GetCurCanUnlockZone() {
    auto& zones = ZoneDataHandler::Instance();
    for (const auto& row : StateTables::Instance().zones)
        if (!zones.IsZoneUnlock(row.id) && zones.CheckCanZoneUnlock(&row).result) return row.id;
    return parkObjIdEnum::None;
}

}  // namespace game

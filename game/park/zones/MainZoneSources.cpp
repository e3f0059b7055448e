#include "game/park/zones/MainZoneSources.h"

#include "game/park/zones/MainZoneMgr.h"
#include "game/park/zones/snowsculpture/SnowSculptureBaseDevice.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"

namespace game {

int MainZoneSources::GetParkMaxGuestNum() const {
    return MainZoneMgr::instance ? MainZoneMgr::instance->GetParkMaxGuestNum() : 1;
}

std::optional<int> MainZoneSources::GetSnowSculptureIdOnBase(int baseDeviceId) const {
    SnowSculptureZoneMgr* hall = SnowSculptureZoneMgr::instance;
    SnowSculptureBaseDevice* base = hall ? hall->GetSnowSculptureBaseById(baseDeviceId) : nullptr;
    if (!base || base->curSnowSculptureId == -1) return std::nullopt;
    return base->curSnowSculptureId;
}

}  // namespace game

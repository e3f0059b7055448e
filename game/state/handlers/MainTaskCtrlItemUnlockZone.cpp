/*
 * Turns the unlock state of one zone into a progress of 0 or 1, read from the zone data at first
 * and set directly when the zone's unlock event arrives.
 */
#include "game/state/handlers/MainTaskCtrlItemUnlockZone.h"

#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

void MainTaskCtrlItemUnlockZone::CommonInit() {
    MainTaskCtrlItemBase::CommonInit();
    if (mainTaskConfig) targetZoneId = static_cast<parkObjIdEnum>(Truncated(mainTaskConfig->value1));
}

float MainTaskCtrlItemUnlockZone::GetCurProgressWhenInit() {
    return ZoneDataHandler::Instance().IsZoneUnlock(targetZoneId) ? 1 : 0;
}

void MainTaskCtrlItemUnlockZone::OnZoneUnlock(parkObjIdEnum zone) {
    if (zone == targetZoneId) SetProgress(1);
}

}  // namespace game

/*
 * Walks the guest to the zone's exit point and then calls LeaveArea, or calls it at once when
 * there is no zone.
 */
#include "game/guests/leisure/easyplay/GuestEasyPlayStep3.h"

#include "game/guests/leisure/easyplay/GuestEasyPlayBehaviourCtrl.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"

namespace game {

void GuestEasyPlayStep3::Enter() {
    GuestEasyPlayBehaviourCtrl* ctrl = _behaviourCtrl;
    if (PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance)
        ctrl->WalkToPos(zone, zone->GetEasyPlayZoneOutInsiderPoint(), [ctrl] { ctrl->LeaveArea(); });
    else
        ctrl->LeaveArea();
}

}  // namespace game

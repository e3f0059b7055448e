/*
 * Ends the sculpture visit by walking the guest to the zone's internal enter point and calling
 * LeaveArea on arrival, or at once when there is no zone.
 */
#include "game/guests/leisure/sculpture/GuestSnowSculptureStep3.h"

#include "game/guests/leisure/sculpture/GuestSnowSculptureBehaviourCtrl.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"

namespace game {

void GuestSnowSculptureStep3::Enter() {
    GuestSnowSculptureBehaviourCtrl* ctrl = _behaviourCtrl;
    if (SnowSculptureZoneMgr* zone = SnowSculptureZoneMgr::instance)
        ctrl->WalkToNode(zone, zone->GetInternalEnterPoint(), [ctrl] { ctrl->LeaveArea(); });
    else
        ctrl->LeaveArea();
}

}  // namespace game

/*
 * Finds the guest-number display among the zone's direct children and refreshes it. The first
 * child with the right name ends the search; the error is logged only when no child has that name.
 */
#include "game/park/zones/dressing/DressingLeaveZoneMgr.h"

#include "engine/core/Transform.h"
#include "game/core/util/LogUtil.h"
#include "game/park/zones/GuestNumInParkDisplay.h"

namespace game {

void DressingLeaveZoneMgr::Init() {
    for (size_t i = 0; i < transform().childCount(); ++i) {
        eng::GameObject& child = transform().GetChild(i)->gameObject();
        if (child.name() != kDisplayName) continue;
        if (auto* display = child.GetComponent<GuestNumInParkDisplay>()) display->UpdateDisplay();
        return;
    }
    LogUtil::LogErr("DressingLeaveZoneMgr: no GuestNumDisplay");
}

}  // namespace game

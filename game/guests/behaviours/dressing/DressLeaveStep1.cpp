/*
 * Starts the walk to the leave room's door and names MoveToDressingPoint as what follows arrival;
 * from there the controller's own callbacks chain the change and the way out, with no further
 * step.
 */
#include "game/guests/behaviours/dressing/DressLeaveStep1.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/dressing/GuestDressingLeaveBehaviourCtrl.h"
#include "game/park/zones/dressing/DressingLeaveZoneMgr.h"

namespace game {

void DressLeaveStep1::Enter() {
    DressingLeaveZoneMgr* room = DressingLeaveZoneMgr::instance;
    PathFindingNode* door = room ? room->GetNodeInFrontOfSkiZoneDoor() : nullptr;
    Guest* guest = _behaviourCtrl->guest();
    if (!door || !room->pathFindingMgr) {
        LogUtil::LogErr("exit changing room has no door to walk to");
        // Completing starts the next entry, so a guest without a door or finder skips the change.
        _behaviourCtrl->Complete();
        return;
    }
    guest->Move(room->pathFindingMgr->FindPath(guest->GetPosition(), *door),
                _behaviourCtrl->Later(&GuestDressingLeaveBehaviourCtrl::MoveToDressingPoint));
}

}  // namespace game

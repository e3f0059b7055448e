/*
 * Shows the guest's going-to-see-sculptures moment, walks it to the queue entrance and asks for a
 * place in the ticket line. No zone or no place completes the visit.
 */
#include "game/guests/leisure/sculpture/GuestSnowSculptureStep1.h"

#include "game/guests/Guest.h"
#include "game/guests/leisure/sculpture/GuestSnowSculptureBehaviourCtrl.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"

namespace game {

void GuestSnowSculptureStep1::Enter() {
    SnowSculptureZoneMgr* zone = SnowSculptureZoneMgr::instance;
    if (!zone) {
        _behaviourCtrl->Complete();
        return;
    }
    _behaviourCtrl->Moment(GuestEmojiMoment::GoSeeSnowSculpture);
    _behaviourCtrl->guest()->Move(zone->GetQueueEnterPoint(),
                                  _behaviourCtrl->Guarded([this] { ContinueToLineUpOrLeave(); }));
}

void GuestSnowSculptureStep1::ContinueToLineUpOrLeave() {
    // Fetched again rather than kept from Enter, since the walk lies between.
    SnowSculptureZoneMgr* zone = SnowSculptureZoneMgr::instance;
    if (!zone || !zone->TryEnterSnowSculptureZoneQueue(_behaviourCtrl)) _behaviourCtrl->Complete();
}

void GuestSnowSculptureStep1::LineUpMoveToPos(const PathData& path, std::function<void()>) {
    // The zone's completion callback is not used here; the walk is handed to WalkLineUp with the
    // path alone.
    _behaviourCtrl->WalkLineUp(SnowSculptureZoneMgr::instance, path);
}

}  // namespace game

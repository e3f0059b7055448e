/*
 * Runs one rating check at set-up and again whenever a followed park event fires. Init subscribes
 * and RemoveEvent unsubscribes. Both walk the same list in FollowAll, so an event added there is
 * also removed.
 */
#include "game/ui/EvaluationSystemMgr.h"

#include "game/core/events/EventMgr.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/ui/TopBar.h"

namespace game {

void EvaluationSystemMgr::Check() {
    if (!EvaluationSystemDataHandler::Intstance().CanUpgradeEvaluationSystem().result) return;
    if (TopBar* bar = TopBar::instance) bar->SetCanUpgradeBubbleObjView(true, false);
}

// The listener is built anew on each call and no handle is kept, so a removal must build it
// exactly as the add did.
template <class Event>
void EvaluationSystemMgr::Follow(Event& event, bool add) {
    // Whatever the event carries, the same check runs.
    auto listener = Event::Listener::Static("evaluationCheck", [](auto&&...) { Instance().Check(); });
    if (add)
        event.AddListener(listener);
    else
        event.RemoveListener(listener);
}

void EvaluationSystemMgr::FollowAll(bool add) {
    auto& events = EventMgr::Instance();
    Follow(events.expChange, add);
    Follow(events.hotSellStateChange, add);
    Follow(events.schoolBusReleasePeople, add);
    Follow(events.treasureHuntStartOrEnd, add);
    Follow(events.airPlaneShow, add);
    Follow(events.clickMascotToGenGuest, add);
    Follow(events.rewardOrder, add);
    Follow(events.watchAdSuccessEvent, add);
}

void EvaluationSystemMgr::Init() {
    // Stands before the guard, so a repeated Init still checks.
    Check();
    if (_subscribed) return;
    _subscribed = true;
    FollowAll(true);
}

void EvaluationSystemMgr::RemoveEvent() {
    if (!_subscribed) return;
    _subscribed = false;
    FollowAll(false);
}

}  // namespace game

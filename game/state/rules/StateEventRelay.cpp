/*
 * Subscribes to the state handlers' channels and raises the event of the same name on the event
 * bus, passing the id along where there is one. The constructor adds the listeners, so asking for
 * the singleton in Install is all the setup there is.
 */
#include "game/state/rules/StateEventRelay.h"

#include "engine/core/Singleton.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/StateEvents.h"

namespace game {

namespace {

// Looked up at each raise, so the relay never holds on to a bus that a reset has replaced.
EventMgr& Bus() {
    return EventMgr::Instance();
}

}  // namespace

// The lambdas capture nothing, so they do not depend on the relay object. Constructing a second
// relay would add a second set and raise each event twice.
StateEventRelay::StateEventRelay() {
    StateEvents::coinChange().AddListener([] { Bus().coinChange.Invoke(); });
    StateEvents::expChange().AddListener([] { Bus().expChange.Invoke(); });
    StateEvents::getFunctionCard().AddListener([](int id) { Bus().getFunctionCard.Invoke(id); });
    StateEvents::watchAdTotalNumberTodayArrive().AddListener([] { Bus().watchAdTotalNumberTodayArrive.Invoke(); });
    StateEvents::designerZoneUnlock().AddListener([](parkObjIdEnum id) { Bus().designerZoneUnlock.Invoke(id); });
    StateEvents::buildingUnlock().AddListener([](parkObjIdEnum id) { Bus().buildingUnlock.Invoke(id); });
    StateEvents::deviceUnlock().AddListener([](parkObjIdEnum id) { Bus().deviceUnlock.Invoke(id); });
    StateEvents::deviceUpgradeEvent().AddListener([](parkObjIdEnum id) { Bus().deviceUpgradeEvent.Invoke(id); });
}

void StateEventRelay::Install() {
    eng::SingletonInstance<StateEventRelay>();
}

}  // namespace game

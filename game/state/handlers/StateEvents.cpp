/*
 * Every accessor returns a reference into one Channels object obtained from the engine's singleton
 * helper, so a listener added through an accessor is reached by a later Invoke through the same
 * accessor. The signals carry no argument, an int or a park object id.
 */
#include "game/state/handlers/StateEvents.h"

#include "engine/core/Singleton.h"

namespace game {

// The header only forward-declares this struct, which keeps the storage private to this source
// file. A new channel needs a member here and an accessor in the class.
struct StateEvents::Channels {
    StateSignal<> coinChange;
    StateSignal<> expChange;
    StateSignal<int> getFunctionCard;
    StateSignal<> watchAdTotalNumberTodayArrive;
    StateSignal<parkObjIdEnum> designerZoneUnlock;
    StateSignal<parkObjIdEnum> buildingUnlock;
    StateSignal<parkObjIdEnum> deviceUnlock;
    StateSignal<parkObjIdEnum> deviceUpgradeEvent;
};

StateEvents::Channels& StateEvents::Get() {
    return eng::SingletonInstance<Channels>();
}

StateSignal<>& StateEvents::coinChange() {
    return Get().coinChange;
}
StateSignal<>& StateEvents::expChange() {
    return Get().expChange;
}
StateSignal<int>& StateEvents::getFunctionCard() {
    return Get().getFunctionCard;
}
StateSignal<>& StateEvents::watchAdTotalNumberTodayArrive() {
    return Get().watchAdTotalNumberTodayArrive;
}
StateSignal<parkObjIdEnum>& StateEvents::designerZoneUnlock() {
    return Get().designerZoneUnlock;
}
StateSignal<parkObjIdEnum>& StateEvents::buildingUnlock() {
    return Get().buildingUnlock;
}
StateSignal<parkObjIdEnum>& StateEvents::deviceUnlock() {
    return Get().deviceUnlock;
}
StateSignal<parkObjIdEnum>& StateEvents::deviceUpgradeEvent() {
    return Get().deviceUpgradeEvent;
}

}  // namespace game

/*
 * Routes unlock and upgrade events to the items they concern. A matching item re-derives its base
 * through the virtual ResetBaseProperty and then announces its own key.
 */
#include "game/state/rules/GamePropertyItemBase.h"

#include "game/core/events/EventMgr.h"

namespace game {

void GamePropertyItemBase::InvokePropertyChangeEvent() const {
    EventMgr::Instance().propertyChangeEvent.Invoke(parkObjId, propertyId);
}

void GamePropertyItemBase::BindEvent(const std::shared_ptr<GamePropertyItemBase>& item) {
    auto& events = EventMgr::Instance();
    events.buildingUpgrade.AddListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(item, &GamePropertyItemBase::OnBuildingUpgrade));
    // These four events carry just an object id, so one delegate serves them all and a device
    // upgrade resets every item of that device. A building upgrade also names the property and
    // resets only the matching one.
    auto onChanged = eng::Delegate<parkObjIdEnum>::Method(item, &GamePropertyItemBase::OnParkObjChanged);
    events.buildingUnlock.AddListener(onChanged);
    events.deviceUpgradeEvent.AddListener(onChanged);
    events.deviceUnlock.AddListener(onChanged);
    events.designerZoneUnlock.AddListener(onChanged);
}

void GamePropertyItemBase::OnBuildingUpgrade(parkObjIdEnum building, PropertyIdEnum property) {
    if (CompareToId(building, property)) Reset();
}

void GamePropertyItemBase::OnParkObjChanged(parkObjIdEnum id) {
    if (parkObjId == id) Reset();
}

void GamePropertyItemBase::Reset() {
    // Derive first: a listener reading the value during the event would otherwise get the old one.
    ResetBaseProperty(false);
    InvokePropertyChangeEvent();
}

}  // namespace game

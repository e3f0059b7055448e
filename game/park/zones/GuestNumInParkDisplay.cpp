/*
 * Keeps the guest counter's text current by listening to two events: a change in the number of
 * guests and a change of a property. Both lead to UpdateDisplay, which reads the count and the
 * capacity afresh from MainZoneMgr, so no numbers are stored here.
 */
#include "game/park/zones/GuestNumInParkDisplay.h"

#include <algorithm>
#include <string>

#include "engine/core/Delegate.h"
#include "game/core/events/EventMgr.h"
#include "game/park/zones/MainZoneMgr.h"

namespace game {

void GuestNumInParkDisplay::Awake() {
    EventMgr::Instance().guestInParkNumChange.AddListener(
        eng::Delegate<>::Method(this, &GuestNumInParkDisplay::UpdateDisplay));
    EventMgr::Instance().propertyChangeEvent.AddListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &GuestNumInParkDisplay::OnPropertyChange));
}

// Removes the same two pairs that Awake added. The delegates are bound to this object, so one left
// behind would call into a destroyed component.
void GuestNumInParkDisplay::OnDestroy() {
    EventMgr::Instance().guestInParkNumChange.RemoveListener(
        eng::Delegate<>::Method(this, &GuestNumInParkDisplay::UpdateDisplay));
    EventMgr::Instance().propertyChangeEvent.RemoveListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &GuestNumInParkDisplay::OnPropertyChange));
}

void GuestNumInParkDisplay::OnPropertyChange(parkObjIdEnum, PropertyIdEnum propertyId) {
    // Other properties do not affect the capacity, so they cause no recalculation.
    if (propertyId != PropertyIdEnum::PublicParkContainGuestNum) return;
    // Whatever order the two listeners were added in, the capacity shown is the current one.
    if (MainZoneMgr::instance) MainZoneMgr::instance->UpdateParkGuestMaxNum();
    UpdateDisplay();
}

void GuestNumInParkDisplay::UpdateDisplay() {
    eng::TextMesh* mesh = text.Get();
    MainZoneMgr* main = MainZoneMgr::instance;
    // The text may be unset or the zone manager absent; the old text then stays.
    if (!mesh || !main) return;
    const int cap = main->GetParkMaxGuestNum();
    // With a capacity of 50, 12 guests show "12/50" and 57 guests show "50/50".
    mesh->text = std::to_string(std::min(main->GetNumInPark(), cap)) + "/" + std::to_string(cap);
}

}  // namespace game

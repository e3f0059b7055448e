/*
 * Keeps the house label in step with the belts, as riders over open places: 3 riders and 8 places
 * read "3/8". The belts push the rider number in through SetRiders, while the house reads the
 * place number itself, a frame after Init or an upgrade and at once when the zone unlocks. Both
 * setters redraw the label, so the text follows the two fields.
 */
#include "game/park/zones/skilow/SkiLowHouse.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {

void SkiLowHouse::Awake() {
    TwoSpriteHouse::Awake();
    EventMgr::Instance().designerZoneUnlock.AddListener(
        eng::Delegate<parkObjIdEnum>::Method(this, &SkiLowHouse::OnZoneUnlock));
}

void SkiLowHouse::OnDestroy() {
    EventMgr::Instance().designerZoneUnlock.RemoveListener(
        eng::Delegate<parkObjIdEnum>::Method(this, &SkiLowHouse::OnZoneUnlock));
    TwoSpriteHouse::OnDestroy();
}

void SkiLowHouse::Init() {
    BuildingBase::Init();
    ShowHouse(false);
    SetRiders(0);
    ReadMaxNextFrame(true);
}

void SkiLowHouse::OnUpgrade() {
    BuildingBase::OnUpgrade();
    ShowHouse(true);
    ReadMaxNextFrame(false);
}

int SkiLowHouse::ReadMax() const {
    return GamePropertyMgr::Instance().TryGetPropertyValue(parkObjIdEnum::BuildingSkiLowBelt,
                                                           PropertyIdEnum::BeltGuestNum, 0);
}

void SkiLowHouse::ReadMaxNextFrame(bool hideWhenNone) {
    if (!TimeMgr::instance) return;
    eng::Ref<SkiLowHouse> self(this);
    // The house may be gone by the next frame, so the callback holds a Ref and tests it instead of
    // using this.
    TimeMgr::instance->NextFrameDo([self, hideWhenNone] {
        SkiLowHouse* house = self.Get();
        if (!house) return;
        house->SetMax(house->ReadMax());
        // Comes after SetMax, since it tests the new number; a slope with no open places would
        // otherwise show "0/0".
        if (hideWhenNone && house->max_SkiLowGuestNum <= 0) house->ShowLabel(false);
    });
}

void SkiLowHouse::OnZoneUnlock(parkObjIdEnum zoneId) {
    if (zoneId != parkObjIdEnum::SkiLowZone) return;
    SetMax(ReadMax());
    ShowLabel(true);
}

void SkiLowHouse::SetRiders(int num) {
    skiLowGuestNum = num;
    RefreshLabel();
}

void SkiLowHouse::SetMax(int num) {
    max_SkiLowGuestNum = num;
    RefreshLabel();
}

void SkiLowHouse::ShowLabel(bool shown) {
    if (auto* label = text.Get()) label->gameObject().SetActive(shown);
}

void SkiLowHouse::RefreshLabel() {
    if (auto* label = text.Get())
        label->text = std::to_string(skiLowGuestNum) + "/" + std::to_string(max_SkiLowGuestNum);
}

}  // namespace game

#pragma once
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/state/handlers/MainTaskCtrlItemBase.h"

namespace game {

// Raise one property of one building to a target level; the progress is the property's level.
class MainTaskCtrlItemBuilding : public MainTaskCtrlItemBase {
public:
    parkObjIdEnum buildingId = parkObjIdEnum::None;
    PropertyIdEnum propertyId = PropertyIdEnum::None;
    int targetLevel = 0;

    void CommonInit() override;
    float GetCurProgressWhenInit() override;
    float GetTotalProgressWhenInit() override { return static_cast<float>(targetLevel); }
    // Once the target is reached the progress shows the target, not a level above it.
    void UpdateProgressAndCheckIsComplete() override;
    void BindEvent() override { Subscribe(EventMgr::Instance().buildingUpgrade, &MainTaskCtrlItemBuilding::OnUpgrade); }
    void RemoveEvent() override {
        Unsubscribe(EventMgr::Instance().buildingUpgrade, &MainTaskCtrlItemBuilding::OnUpgrade);
    }

private:
    void OnUpgrade(parkObjIdEnum building, PropertyIdEnum property);
};

}  // namespace game

#pragma once
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// The park's presentation of an accepted building upgrade from the building window: the camera flies to the
// building, the screen is locked, a sound plays, the property icon flies and the stars show. It runs after the
// window is gone and holds only ids.
class BuildingUpgradePresentation {
public:
    static void Play(parkObjIdEnum buildingId, PropertyIdEnum propertyId);
    static void OnStarsShown();

private:
    static void OnCameraArrived(parkObjIdEnum buildingId, PropertyIdEnum propertyId);
};

}  // namespace game

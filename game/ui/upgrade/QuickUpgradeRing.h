#pragma once
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// Opens the quick-upgrade ring over a building: locks the screen for at most 5 s, copies the ring there, flies
// the camera to the building and, once it arrives, unlocks the screen and lays out the ring's buttons.
class QuickUpgradeRing {
public:
    static void FocusOnUpdateBuilding(parkObjIdEnum buildingId);
};

}  // namespace game

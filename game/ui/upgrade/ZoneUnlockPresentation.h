#pragma once
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// The park's presentation of an unlocked zone: the camera flies there, the unlock effect plays with the main
// page held, then the zone's congratulation window opens. It runs after the upgrade window is gone and holds
// only the zone id.
class ZoneUnlockPresentation {
public:
    static void Play(parkObjIdEnum zoneId);

private:
    static void OnCameraArrived(parkObjIdEnum zoneId);
    static void OnEffectDone(parkObjIdEnum zoneId);
};

}  // namespace game

/*
 * Picks a building's scene object by its numeric id; QuickUpdateCanvas::Init treats a null result
 * as having no anchor.
 */
#include "game/ui/upgrade/QuickUpdateCanvasBuildingGameObject.h"

namespace game {

eng::GameObject* QuickUpdateCanvasBuildingGameObject::ObjectOf(parkObjIdEnum buildingId) const {
    switch (static_cast<int>(buildingId)) {
        // Of the three door machine references, this lookup uses only the third.
        case 20000: return doorMachine3.Get();
        case 20010: return frontDesk.Get();
        case 20020: return lockerRoom.Get();
        case 20030: return skiLowHouse.Get();
        case 20040: return skiHighHouse.Get();
        case 20050: return snowSculptureControlRoom.Get();
        case 20060: return playZoneWaiterRestRoom.Get();
        default: return nullptr;
    }
}

}  // namespace game

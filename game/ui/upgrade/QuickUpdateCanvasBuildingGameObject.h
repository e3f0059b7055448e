#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/util/SceneInstance.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// The park's building objects the quick-upgrade ring stands over and lifts above the park while it is open.
class QuickUpdateCanvasBuildingGameObject : public SceneInstance<QuickUpdateCanvasBuildingGameObject> {
public:
    eng::Ref<eng::GameObject> doorMachine1;
    eng::Ref<eng::GameObject> doorMachine2;
    eng::Ref<eng::GameObject> doorMachine3;
    eng::Ref<eng::GameObject> frontDesk;
    eng::Ref<eng::GameObject> lockerRoom;
    eng::Ref<eng::GameObject> skiLowHouse;
    eng::Ref<eng::GameObject> skiLowHouseBottom;
    eng::Ref<eng::GameObject> skiHighHouse;
    eng::Ref<eng::GameObject> skiHighHouseBottom;
    eng::Ref<eng::GameObject> snowSculptureControlRoom;
    eng::Ref<eng::GameObject> playZoneWaiterRestRoom;

    template <class V>
    void Reflect(V& v) {
        v("doorMachine1", doorMachine1);
        v("doorMachine2", doorMachine2);
        v("doorMachine3", doorMachine3);
        v("frontDesk", frontDesk);
        v("lockerRoom", lockerRoom);
        v("skiLowHouse", skiLowHouse);
        v("skiLowHouseBottom", skiLowHouseBottom);
        v("skiHighHouse", skiHighHouse);
        v("skiHighHouseBottom", skiHighHouseBottom);
        v("snowSculptureControlRoom", snowSculptureControlRoom);
        v("playZoneWaiterRestRoom", playZoneWaiterRestRoom);
    }

    // The object the ring of the building uses; null for a building without one or an object not set.
    eng::GameObject* ObjectOf(parkObjIdEnum buildingId) const;
};

}  // namespace game

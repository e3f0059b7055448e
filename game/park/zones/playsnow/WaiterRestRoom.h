#pragma once
#include "engine/core/GameObject.h"
#include "game/park/zones/TwoSpriteHouse.h"

namespace game {

// The waiter rest room (20060), a decorative house of the play-snow zone: its look follows its phase and its
// waiter shows once it is unlocked.
class WaiterRestRoom : public TwoSpriteHouse {
public:
    eng::Ref<eng::GameObject> waiterBoy;

    parkObjIdEnum buildingId() const override { return parkObjIdEnum::BuildingWaiterRestRoom; }
    int GetMaxPeopleNum() const { return 3; }
    void Start() override { Init(); }
    // Records the phase shown and sets the look without effect, as every building does when it starts.
    void Init() override;
    void InitAppearance(bool isUpgrade);
    void OnUpgrade() override;
    void OnUnlock() override;

    template <class V>
    void Reflect(V& v) {
        ReflectHouse(v);
        v("waiterBoy", waiterBoy);
    }
};

}  // namespace game

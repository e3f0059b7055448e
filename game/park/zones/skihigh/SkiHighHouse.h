#pragma once
#include "engine/core/GameObject.h"
#include "game/park/zones/TwoSpriteHouse.h"

namespace game {

// The cable-car house (20040) with its two waiters, shown once the house is unlocked.
class SkiHighHouse : public TwoSpriteHouse {
public:
    eng::Ref<eng::GameObject> waiterBoy;
    eng::Ref<eng::GameObject> waiterGirl;

    parkObjIdEnum buildingId() const override { return parkObjIdEnum::BuildingSkiHigh; }
    void Start() override { Init(); }
    void Init() override;
    void OnUnlock() override { ShowWaiters(); }
    void OnUpgrade() override;

    template <class V>
    void Reflect(V& v) {
        ReflectHouse(v);
        v("waiterBoy", waiterBoy);
        v("waiterGirl", waiterGirl);
    }

private:
    void ShowWaiters();
};

}  // namespace game

#pragma once
#include "engine/core/GameObject.h"
#include "game/park/framework/SingleSpriteBuilding.h"

namespace game {

// The locker room of the changing rooms, building 20020, drawn by its own sprite.
class LockerRoom : public SingleSpriteBuilding {
public:
    parkObjIdEnum buildingId() const override { return parkObjIdEnum::BuildingDressing; }

    template <class V>
    void Reflect(V&) {}

protected:
    eng::SpriteRenderer* PhaseRenderer() override { return gameObject().GetComponent<eng::SpriteRenderer>(); }
};

}  // namespace game

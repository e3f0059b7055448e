/*
 * Supplies the shared single-sprite building code with the lease building's id and the renderer it
 * works on, which is null when the scene reference is empty.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/park/framework/SingleSpriteBuilding.h"

namespace game {

// The ski rental's front desk, building 20010.
class LeaseZoneFrontDesk : public SingleSpriteBuilding {
public:
    eng::Ref<eng::SpriteRenderer> frontDesk;

    parkObjIdEnum buildingId() const override { return parkObjIdEnum::BuildingLease; }

    template <class V>
    void Reflect(V& v) {
        v("frontDesk", frontDesk);
    }

protected:
    eng::SpriteRenderer* PhaseRenderer() override { return frontDesk.Get(); }
};

}  // namespace game

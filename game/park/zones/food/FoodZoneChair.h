#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/guests/paths/PathFindingNode.h"

namespace game {

class Guest;

// One seat of a food table: where the sitting guest is placed and the node it walks to.
class FoodZoneChair {
public:
    eng::Vector3 sitPos;
    Guest* _sittingGuest = nullptr;
    eng::Ref<PathFindingNode> chairPosPoint;

    bool IsFree() const { return _sittingGuest == nullptr; }
    // Seats the guest when the chair is free; whether it did.
    bool TrySit(Guest* guest) {
        if (!IsFree()) return false;
        _sittingGuest = guest;
        return true;
    }
    void OnGuestLeave() { _sittingGuest = nullptr; }
};

}  // namespace game

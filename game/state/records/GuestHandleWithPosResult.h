#pragma once
#include "engine/core/Vector.h"
#include "game/state/records/GuestHandleResult.h"

namespace game {

// The answer of a facility with a seat or standing place.
class GuestHandleWithPosResult : public GuestHandleResult {
public:
    eng::Vector3 sitPos;

    GuestHandleWithPosResult() = default;
    GuestHandleWithPosResult(float duration_, std::function<void()> complete_, eng::Vector3 sitPos_)
        : GuestHandleResult(duration_, std::move(complete_)), sitPos(sitPos_) {}
};

}  // namespace game

#pragma once
#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "game/guests/paths/PathData.h"

namespace game {

// A walk request: to a point (isMovePos) or along a path, with its completion and, for paths, a waypoint callback.
// The path is the caller's, read while the request is handled (the walk keeps its own copy); the callbacks are
// taken by the walk.
struct GuestMoveData {
    bool isMovePos = false;
    eng::Vector3 pos;
    const PathData* path = nullptr;
    mutable eng::SmallFunction<void()> complete;
    mutable eng::SmallFunction<void()> stepComplete;
};

}  // namespace game

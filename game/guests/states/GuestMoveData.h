#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "game/guests/paths/PathData.h"

namespace game {

// A walk request: to a point (isMovePos) or along a path, with its completion and, for paths, a waypoint callback.
struct GuestMoveData {
    bool isMovePos = false;
    eng::Vector3 pos;
    PathData pathData;
    std::function<void()> complete;
    std::function<void()> stepComplete;
};

}  // namespace game

#pragma once
#include <functional>

#include "game/guests/paths/PathData.h"

namespace game {

class Guest;

// What a waiting guest offers to a slot queue: walking a path whose last point is its new slot, and its guest.
class ILineUp {
public:
    virtual ~ILineUp() = default;
    virtual void LineUpMoveToPos(const PathData& path, std::function<void()> complete) = 0;
    virtual Guest* GetGuest() = 0;
};

}  // namespace game

#pragma once
#include <functional>

#include "game/park/framework/ILineUp.h"

namespace game {

// What the ski rental asks of a guest's rental behaviour.
class ILeaseGuest : public ILineUp {
public:
    // Only when idle: waits `duration` seconds, calls complete, then walks on by itself; true.
    virtual bool TryDoLeasing(float duration, std::function<void()> complete) = 0;
};

}  // namespace game

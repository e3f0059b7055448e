#pragma once
#include "engine/core/Vector.h"
#include "game/park/framework/ILineUp.h"

namespace game {

// What the kiddie area asks of a guest's easy-play behaviour.
class IEasyPlayGuest : public ILineUp {
public:
    // Admitted: counts itself into the area, walks to `point`, then looks for a horse.
    virtual void EnterEasyPlayZoneInside(eng::Vector3 point) = 0;
};

}  // namespace game

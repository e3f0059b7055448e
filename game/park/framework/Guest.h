#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "game/park/framework/GuestData.h"
#include "game/park/framework/GuestStateEnum.h"

namespace game {

// The side of a park guest that the zones use: its saved id, where it stands, its state, and the word bubble
// over its head. The guests' own behaviours implement the rest.
class Guest {
public:
    GuestData guestData;

    virtual ~Guest() = default;
    virtual eng::Vector3 GetPosition() const = 0;
    virtual GuestStateEnum GetState() const = 0;
    virtual void ShowWordOverHead(const std::string& text, float duration) = 0;
};

}  // namespace game

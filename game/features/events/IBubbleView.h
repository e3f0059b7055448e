#pragma once
#include "engine/core/Vector.h"
#include "game/core/config/GuestBubbleEnum.h"

namespace eng {
class Component;
}

namespace game {

class IBubbleGuest;

// What the bubble events read of, and hand to, the bubble shown over a guest. The bubble view implements it.
class IBubbleView {
public:
    virtual ~IBubbleView() = default;
    virtual eng::Component* BubbleViewComponent() = 0;
    virtual GuestBubbleEnum GetGuestBubbleType() const = 0;
    // The guest under the bubble; null once it has left.
    virtual IBubbleGuest* GetBubbleGuest() = 0;
    virtual eng::Vector3 GetBubbleWorldPos() const = 0;
    // Shows the bubble of that kind over the guest.
    virtual void Init(GuestBubbleEnum kind, IBubbleGuest* guest) = 0;
};

}  // namespace game

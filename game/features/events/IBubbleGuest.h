#pragma once
#include "engine/core/Vector.h"
#include "game/core/events/EventTypes.h"
#include "game/core/config/GuestBubbleEnum.h"

namespace eng {
class Component;
}

namespace game {

// What the bubble events read of a guest that carries a bubble. The guest implements it; its component tells
// whether the guest is still in the scene.
class IBubbleGuest {
public:
    virtual ~IBubbleGuest() = default;
    virtual eng::Component* BubbleGuestComponent() = 0;
    // The kind the guest builder gave the guest (its data's guestBubble).
    virtual GuestBubbleEnum GetGuestBubble() const = 0;
    virtual eng::Vector3 GetGuestPosition() const = 0;
    // Raised once, with the guest, when the guest leaves the park; the guest drops every listener after raising it.
    virtual GuestEvent& GuestRemoveEvent() = 0;
};

}  // namespace game

#pragma once

namespace game {

// Registers the scene components and windows of the guest bubbles, the airplane, the publicity event and the
// bidding merchant by name.
void RegisterBubbleEventTypes();

}  // namespace game

#pragma once

namespace game {

// The scene components of the guests' bubbles, emoji and misbehaviours.
void RegisterGuestBubbleTypes();

}  // namespace game

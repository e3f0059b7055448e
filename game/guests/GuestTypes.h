#pragma once

namespace game {

// Registers the guests' component types.
void RegisterGuestTypes();

}  // namespace game

#pragma once

namespace game {

// What makes a guest special; a guest has at most one.
enum class GuestType : int { Normal = 0, Tips = 1, BadBehaviour = 2, Bubble = 3, SchoolGuest = 4, Emoji = 5 };

}  // namespace game

#pragma once

namespace game {

// The bubbles of the side column.
enum class DynamicBubbleType : int {
    PublicityBubble = 0,
    AirplaneBubble = 1,
    AirplaneButton = 2,
    ExclamationMarks = 3,
    None = 4,
};

}  // namespace game

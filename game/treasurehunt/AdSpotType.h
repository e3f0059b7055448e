#pragma once

namespace game {

// How a treasure-hunt run left its level, for the run's analytics result.
enum class AdSpotType : int {
    GameLose = 0,
    GainAwardLeave = 1,
};

}  // namespace game

#pragma once

namespace game {

// How the level-reward effect shows a clearance reward: a preview before the board, or the gain after a pass.
enum class ViewAwardType : int { PerViewAward = 0, ViewGainLevelAward = 1 };

}  // namespace game

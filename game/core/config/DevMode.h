#pragma once

namespace game {

// Build mode; only Dev and Prod change behaviour (Dev unlocks everything in a new save, Prod blocks the cheat).
enum class DevMode : int { Dev = 0, Test = 1, Prod = 2 };

}  // namespace game

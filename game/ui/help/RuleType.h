#pragma once

namespace game {

// Which rule book the help window shows.
enum class RuleType : int { SnowSculpture = 0, Guest = 1 };

}  // namespace game

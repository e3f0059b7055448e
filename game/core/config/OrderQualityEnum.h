/*
 * Ranks orders in three grades; there is no None, so zero already means Simple.
 */
#pragma once

namespace game {

enum class OrderQualityEnum : int { Simple = 0, Medium = 1, Difficulty = 2 };

}  // namespace game

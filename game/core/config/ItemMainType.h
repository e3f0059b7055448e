/*
 * Gives an item's broad kind; for function cards ItemConfig::subType refines it.
 */
#pragma once

namespace game {

enum class ItemMainType : int { None = 0, Money = 1, FunctionCard = 2, SnowSculpture = 3 };

}  // namespace game

/*
 * Tells whether the function card was never owned, is owned but unused, or has been used.
 */
#pragma once

namespace game {

enum class FunctionCardUseConditionEnum : int { NeverHave = 0, HaveButNotUsed = 1, Used = 2 };

}  // namespace game

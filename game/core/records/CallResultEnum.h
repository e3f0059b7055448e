/*
 * Reason codes carried by DataHandlerCallResult; GetSucc sets None.
 */
#pragma once

namespace game {

enum class CallResultEnum : int { None = 0, ResNotEnough = 1, MaxLevel = 2, ConditionNotMeet = 3 };

}  // namespace game

#pragma once
#include <string>

namespace game {

// How a treasure hunt ended; the names go into the analytics event names.
#define HUNT_RESULT_VALUES(X) \
    X(HuntStage1Lose) X(HuntStage2Lose) X(HuntStage3Lose) X(HuntStage4Lose) X(HuntStage5Lose) \
    X(HuntStage1Leave) X(HuntStage2Leave) X(HuntStage3Leave) X(HuntStage4Leave) X(HuntStage5Leave) \
    X(HuntStageWin) X(None)

enum class HuntResultEnum : int {
#define X(n) n,
    HUNT_RESULT_VALUES(X)
#undef X
};

// The declared name of the value ("" for a number outside the list).
std::string HuntResultName(HuntResultEnum value);

}  // namespace game

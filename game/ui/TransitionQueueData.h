#pragma once
#include <string>

namespace game {

// One change of the praise bar waiting to be shown: the praise and stars before and after, and the state text.
struct TransitionQueueData {
    float _lastPraiseValue = 0;
    float _nowPraiseValue = 0;
    int _nowStarNum = 0;
    int _lastStarNum = 0;
    std::string stateStr;
};

}  // namespace game

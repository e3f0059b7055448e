#pragma once
#include <vector>

namespace game {

// One daily stage of the airplane event.
class AirplaneBubbleConfig {
public:
    int level = 0;
    // Seconds until the next bubble, from [0] inclusive to [1] exclusive.
    std::vector<int> occurInterval;
    int bubbleNum = 0;
    int eventTimes = 0;

    template <class V>
    void Reflect(V& v) {
        v("level", level);
        v("occurInterval", occurInterval);
        v("bubbleNum", bubbleNum);
        v("eventTimes", eventTimes);
    }
};

}  // namespace game

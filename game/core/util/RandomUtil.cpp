/*
 * Picks an index by weight, walking the weights once.
 */
#include "game/core/util/RandomUtil.h"

#include <numeric>

namespace game {

// Weights {2, 0, 3} sum to 5: rolls 0-1 give index 0, rolls 2-4 give index 2.
int RandomUtil::GetIndexByInputWeight(std::span<const int> weights) {
    int sum = std::accumulate(weights.begin(), weights.end(), 0);
    int roll = eng::Random::Range(0, sum);
    int running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] == 0) continue;
        running += weights[i];
        if (running > roll) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace game

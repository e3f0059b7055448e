/*
 * Draws the seeded values from one shared generator, so the order of calls decides what each
 * caller gets.
 */
#include "engine/core/Random.h"

namespace eng {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{5489u};
    return generator;
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2. The
    // check above keeps its bounds in order.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    return static_cast<float>(Generator()() / static_cast<double>(std::mt19937::max()));
}

uint64_t Random::UniqueId() {
    std::random_device device;
    // Two draws fill the high and low 32 bits.
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace eng

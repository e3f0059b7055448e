#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one seedable generator for gameplay randomness; UniqueId draws from the system's entropy instead.
class Random {
public:
    static void InitState(uint32_t seed);
    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1].
    static float Value();
    static std::mt19937& Generator();
    // An id that must not repeat across runs or devices (not affected by the seed).
    static uint64_t UniqueId();
};

}  // namespace eng

#pragma once
#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

// Random picks over the game's one generator (seedable with --seed).
class RandomUtil {
public:
    // A uniform draw in [0, 1] below probability.
    static bool DoRand(float probability) { return eng::Random::Value() < probability; }
    static bool FlipCoin() { return DoRand(0.5f); }

    // A uniform element; nothing for an empty list.
    template <class T>
    static std::optional<T> RandomInList(const std::vector<T>& list) {
        int index = GetRandomIndexInList(list);
        if (index < 0) return std::nullopt;
        return list[static_cast<size_t>(index)];
    }

    // A uniform index; -1 for an empty list.
    template <class T>
    static int GetRandomIndexInList(const std::vector<T>& list) {
        if (list.empty()) return -1;
        return eng::Random::Range(0, static_cast<int>(list.size()));
    }

    // k elements from distinct positions, in random order, k drawn from [lowerBound, upperBound] and capped at the
    // list's size.
    template <class T>
    static std::vector<T> RandomMoreInList(const std::vector<T>& list, int lowerBound, int upperBound) {
        std::vector<T> copy = list;
        KeepRandomMore(copy, lowerBound, upperBound);
        return copy;
    }
    // The same pick made in the list itself (its room kept).
    template <class T>
    static void KeepRandomMore(std::vector<T>& list, int lowerBound, int upperBound) {
        int count = static_cast<int>(list.size());
        int k = std::clamp(eng::Random::Range(lowerBound, upperBound + 1), 0, count);
        for (int i = 0; i < k; ++i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(eng::Random::Range(i, count))]);
        list.resize(static_cast<size_t>(k));
    }

    // A weighted index: a roll in [0, sum) lands in the first weight whose running total exceeds it, so every
    // weight is chosen in proportion and a zero weight never. 0 when nothing qualifies.
    static int GetIndexByInputWeight(std::span<const int> weights);
};

}  // namespace game

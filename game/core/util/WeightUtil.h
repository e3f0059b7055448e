#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/util/LogUtil.h"

namespace game {

// Weighted choice among records with GetWeight(), held by value or by pointer.
class WeightUtil {
public:
    // A roll in [0, sum) lands in the first record whose running total exceeds it; zero weights are never chosen.
    // Null for an empty list; the last record with a warning when no weight qualifies.
    template <class T>
    static const T* ComputedWeightInListOnlyOne(const std::vector<T>& list) {
        if (list.empty()) return nullptr;
        int sum = 0;
        for (const T& item : list) sum += WeightOf(item);
        int roll = eng::Random::Range(0, sum);
        int running = 0;
        for (const T& item : list) {
            int weight = WeightOf(item);
            if (weight == 0) continue;
            running += weight;
            if (running > roll) return &item;
        }
        LogUtil::LogWarn("WeightUtil ComputedWeightInListOnlyOne error, default return last one item");
        return &list.back();
    }

private:
    template <class T>
    static int WeightOf(const T& item) {
        if constexpr (std::is_pointer_v<T> || requires { item.get(); })
            return item->GetWeight();
        else
            return item.GetWeight();
    }
};

}  // namespace game

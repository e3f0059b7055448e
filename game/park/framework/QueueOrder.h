#pragma once
#include <utility>
#include <vector>

namespace game {

// Orders lines by how many wait in them, fewest first, swapping neighbours only when the later line holds
// strictly fewer, so lines of equal length keep their order.
template <class Q, class Count>
void SortByWaitingNum(std::vector<Q*>& queues, Count count) {
    for (size_t pass = 0; pass + 1 < queues.size(); ++pass)
        for (size_t i = 0; i + 1 < queues.size() - pass; ++i)
            if (count(*queues[i + 1]) < count(*queues[i])) std::swap(queues[i], queues[i + 1]);
}

}  // namespace game

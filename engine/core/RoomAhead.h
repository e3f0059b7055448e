#pragma once
#include <vector>

namespace eng {

// For lists refilled every frame or hierarchy change whose length comes and goes: once one is three quarters
// full, it gets room for twice what it holds, so it grows while its counts are still rising (start-up, a scene's
// first frames) and then refills in place through the peaks of a running scene.
template <class T, class A>
void KeepRoomAhead(std::vector<T, A>& list) {
    if (list.size() * 4 > list.capacity() * 3) list.reserve(list.size() * 2);
}

}  // namespace eng

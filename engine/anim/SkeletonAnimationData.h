#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonEventData.h"

namespace eng {

// One animation of a skeleton: its length and its events in time order.
struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEventData> events;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("duration", duration);
        v("events", events);
    }
};

}  // namespace eng

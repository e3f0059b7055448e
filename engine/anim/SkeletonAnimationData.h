#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonEventData.h"

namespace eng {

class Sprite;

// One animation of a skeleton: its length and its events in time order.
struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEventData> events;
    // A sprite figure's picture while this animation plays (an image address; the skin's when empty), and how it
    // moves over one loop: "bob" (up and down), "rock" (tilting on its foot), "spin" (round its centre), "pulse"
    // (growing and shrinking on its foot), "drift" (bobbing and tilting a little); anything else stands still.
    // `amount` is the height share for bob and drift, the angle in degrees for rock, the size share for pulse.
    std::string sprite;
    std::string motion;
    float amount = 0;
    // Filled when the skeleton is loaded; not read from the file.
    std::shared_ptr<const Sprite> image;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("duration", duration);
        v("events", events);
        v("sprite", sprite);
        v("motion", motion);
        v("amount", amount);
    }
};

}  // namespace eng

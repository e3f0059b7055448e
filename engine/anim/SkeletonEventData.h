#pragma once
#include <string>

namespace eng {

// A named event inside an animation, at a time from the animation's start, with optional values.
struct SkeletonEventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("time", time);
        v("intValue", intValue);
        v("floatValue", floatValue);
        v("stringValue", stringValue);
    }
};

}  // namespace eng

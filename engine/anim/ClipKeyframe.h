#pragma once
#include <string>
#include <vector>

namespace eng {

// One key of a clip curve: numbers for position, scale (x, y, z), colour (r, g, b, a) and active (0 or 1), or a
// sprite address.
struct ClipKeyframe {
    float time = 0;
    std::vector<float> value;
    std::string sprite;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("value", value);
        v("sprite", sprite);
    }
};

}  // namespace eng

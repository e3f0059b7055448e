#pragma once
#include <string>
#include <vector>

namespace eng {

// A skin; the placeholder drawing tints the figure with its colour (r, g, b[, a] from 0 to 1).
struct SkeletonSkinData {
    std::string name;
    std::vector<float> color;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("color", color);
    }
};

}  // namespace eng

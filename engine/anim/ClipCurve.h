#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipKeyframe.h"

namespace eng {

enum class ClipProperty { Position, Scale, Color, Sprite, Active };

// The keys of one property of one object (path from the animated object, "" for itself, "A/B" for a descendant).
// Numbers are interpolated linearly; sprites and the active flag hold until the next key.
struct ClipCurve {
    std::string path;
    std::string property;
    std::vector<ClipKeyframe> keys;

    template <class V>
    void Reflect(V& v) {
        v("path", path);
        v("property", property);
        v("keys", keys);
    }

    // nullopt for a name that is not an animated property.
    static std::optional<ClipProperty> PropertyOf(const std::string& name);
    // At most four numbers (every animated property has no more), kept without allocating.
    struct Numbers {
        std::array<float, 4> values{};
        size_t count = 0;
        size_t size() const { return count; }
        bool empty() const { return count == 0; }
        float operator[](size_t i) const { return values[i]; }
    };
    // Values at a time (the first or last key's outside the keys); empty without keys.
    Numbers Sample(float time) const;
    std::vector<float> SampleNumbers(float time) const;
    // The sprite address at a time; empty without keys.
    std::string SampleSprite(float time) const;

private:
    // Index of the last key at or before time (0 before the first).
    size_t KeyBefore(float time) const;
};

}  // namespace eng

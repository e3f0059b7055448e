#include "engine/anim/ClipCurve.h"

#include <algorithm>

namespace eng {

std::optional<ClipProperty> ClipCurve::PropertyOf(const std::string& name) {
    if (name == "position") return ClipProperty::Position;
    if (name == "scale") return ClipProperty::Scale;
    if (name == "color") return ClipProperty::Color;
    if (name == "sprite") return ClipProperty::Sprite;
    if (name == "active") return ClipProperty::Active;
    return std::nullopt;
}

size_t ClipCurve::KeyBefore(float time) const {
    size_t index = 0;
    for (size_t i = 0; i < keys.size() && keys[i].time <= time; ++i) index = i;
    return index;
}

std::vector<float> ClipCurve::SampleNumbers(float time) const {
    if (keys.empty()) return {};
    const size_t i = KeyBefore(time);
    const ClipKeyframe& a = keys[i];
    if (i + 1 >= keys.size() || time <= a.time || PropertyOf(property) == ClipProperty::Active) return a.value;
    const ClipKeyframe& b = keys[i + 1];
    const float t = (time - a.time) / (b.time - a.time);
    std::vector<float> out(std::min(a.value.size(), b.value.size()));
    for (size_t k = 0; k < out.size(); ++k) out[k] = a.value[k] + (b.value[k] - a.value[k]) * t;
    return out;
}

std::string ClipCurve::SampleSprite(float time) const {
    return keys.empty() ? std::string() : keys[KeyBefore(time)].sprite;
}

}  // namespace eng

/*
 * Evaluates one curve at a given time: KeyBefore finds the key in force, then Sample blends its
 * numbers with the next key's, while SampleSprite takes its address as it is.
 */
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
    // Stops at the first later key, so keys must be in time order. Of several keys at one time,
    // the last counts.
    for (size_t i = 0; i < keys.size() && keys[i].time <= time; ++i) index = i;
    return index;
}

ClipCurve::Numbers ClipCurve::Sample(float time) const {
    Numbers out;
    if (keys.empty()) return out;
    const size_t i = KeyBefore(time);
    const ClipKeyframe& a = keys[i];
    // Holding covers times outside the keys and the on/off flag. Otherwise the next key is
    // strictly later, so the division below is never by zero.
    const bool hold = i + 1 >= keys.size() || time <= a.time || PropertyOf(property) == ClipProperty::Active;
    const ClipKeyframe& b = hold ? a : keys[i + 1];
    // With keys of 10 at time 1 and 20 at time 3, time 1.5 gives t = 0.25 and the value 12.5.
    const float t = hold ? 0 : (time - a.time) / (b.time - a.time);
    out.count = std::min({a.value.size(), b.value.size(), out.values.size()});
    for (size_t k = 0; k < out.count; ++k) out.values[k] = a.value[k] + (b.value[k] - a.value[k]) * t;
    return out;
}

std::vector<float> ClipCurve::SampleNumbers(float time) const {
    const Numbers n = Sample(time);
    return {n.values.begin(), n.values.begin() + static_cast<std::ptrdiff_t>(n.count)};
}

std::string ClipCurve::SampleSprite(float time) const {
    return keys.empty() ? std::string() : keys[KeyBefore(time)].sprite;
}

}  // namespace eng

#pragma once
#include <functional>

namespace game {

// The alpha of a graphic that a window animation fades (its dimming mask). Empty when there is none.
struct FadeTarget {
    std::function<float()> getAlpha;
    std::function<void(float)> setAlpha;

    explicit operator bool() const { return getAlpha && setAlpha; }
};

}  // namespace game

/*
 * Advances the shared frame clock once per frame; a negative length counts as zero.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(float unscaledSeconds) {
    const float raw = std::max(unscaledSeconds, 0.0f);
    ++frameCount;
    unscaledDeltaTime = raw;
    // Capped before scaling: a 1 s hitch at timeScale 2 adds 2/3 s.
    deltaTime = std::min(raw, maximumDeltaTime) * timeScale;
    time += deltaTime;
    unscaledTime += raw;
}

void Time::Reset() {
    deltaTime = 0;
    unscaledDeltaTime = 0;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    targetFrameRate = 45;
    time = 0;
    unscaledTime = 0;
}

}  // namespace eng

#pragma once

namespace eng {

// Frame time. deltaTime is scaled and clamped to maximumDeltaTime; unscaledDeltaTime is the raw frame time.
class Time {
public:
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int frameCount = 0;
    static inline int targetFrameRate = 45;
    static inline double time = 0;
    static inline double unscaledTime = 0;

    // Frame loop: starts a frame that lasted `unscaledSeconds`.
    static void BeginFrame(float unscaledSeconds);
    static void Reset();
};

}  // namespace eng

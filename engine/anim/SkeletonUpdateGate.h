#pragma once
#include <optional>

namespace eng {

// When an animated skeleton advances and rebuilds its mesh. Normal mode advances every second frame by the two
// frames' summed time and rebuilds every frame; performance mode (off screen) accumulates frames and advances
// once more than 20 have gathered, rebuilding only in the late pass just before that advance.
class SkeletonUpdateGate {
public:
    static constexpr int kPerformanceFrames = 20;

    bool isPerformanceMode = false;

    // The per-frame pass: the time to advance by this frame, or nothing.
    std::optional<float> Update(float deltaTime);
    // The late pass: whether the mesh is rebuilt this frame.
    bool LateUpdate();

private:
    bool canUpdate_ = false;
    float lastFrameDeltaTime_ = 0;
    float performanceDeltaTime_ = 0;
    int performanceModeUpdateCount_ = 0;
};

}  // namespace eng

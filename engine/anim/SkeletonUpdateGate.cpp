#include "engine/anim/SkeletonUpdateGate.h"

namespace eng {

std::optional<float> SkeletonUpdateGate::Update(float deltaTime) {
    if (!isPerformanceMode) {
        if (!canUpdate_) {
            lastFrameDeltaTime_ = deltaTime;
            canUpdate_ = true;
            return std::nullopt;
        }
        canUpdate_ = false;
        return deltaTime + lastFrameDeltaTime_;
    }
    if (performanceModeUpdateCount_ > kPerformanceFrames) {
        const float advance = deltaTime + performanceDeltaTime_;
        // This frame's time is spent by the advance; counting it again would run off-screen skeletons fast.
        performanceDeltaTime_ = 0;
        performanceModeUpdateCount_ = 1;
        return advance;
    }
    performanceDeltaTime_ += deltaTime;
    ++performanceModeUpdateCount_;
    return std::nullopt;
}

bool SkeletonUpdateGate::LateUpdate() {
    return !isPerformanceMode || performanceModeUpdateCount_ > kPerformanceFrames;
}

}  // namespace eng

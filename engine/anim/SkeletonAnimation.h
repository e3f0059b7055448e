#pragma once
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonUpdateGate.h"

namespace eng {

// A skeleton in the world. It advances in Update and rebuilds its mesh in LateUpdate under the update gate:
// every second frame on screen, about every 21st frame in performance mode (off screen).
class SkeletonAnimation : public SkeletonComponent {
public:
    bool isPerformanceMode() const { return gate_.isPerformanceMode; }
    void SetPerformanceMode(bool on) { gate_.isPerformanceMode = on; }

    void Update() override;
    void LateUpdate() override;

private:
    SkeletonUpdateGate gate_;
};

}  // namespace eng

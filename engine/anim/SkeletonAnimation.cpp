/*
 * Lets the update gate decide when the skeleton advances and when its mesh is rebuilt.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"

namespace eng {

void SkeletonAnimation::Update() {
    if (!valid()) return;
    // The gate's own delta is used, not the frame's.
    if (auto deltaTime = gate_.Update(Time::deltaTime)) Advance(*deltaTime);
}

void SkeletonAnimation::LateUpdate() {
    if (!valid()) return;
    if (!gate_.isPerformanceMode) EnsureAdvancedOnce();
    if (gate_.LateUpdate()) Rebuild();
}

}  // namespace eng

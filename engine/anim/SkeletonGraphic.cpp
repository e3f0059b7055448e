/*
 * Advances by the frame's time in the update pass, then rebuilds in the late pass.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Time.h"

namespace eng {

void SkeletonGraphic::Update() { Advance(Time::deltaTime); }

void SkeletonGraphic::LateUpdate() {
    EnsureAdvancedOnce();
    Rebuild();
}

}  // namespace eng

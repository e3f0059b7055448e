#pragma once
#include "engine/anim/SkeletonComponent.h"

namespace eng {

// A skeleton on the interface (under a canvas). It advances by every frame's time and rebuilds every frame.
class SkeletonGraphic : public SkeletonComponent {
public:
    void Update() override;
    void LateUpdate() override;
};

}  // namespace eng

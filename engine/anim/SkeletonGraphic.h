#pragma once
#include "engine/anim/SkeletonComponent.h"
#include "engine/render/Sprite.h"

namespace eng {

// A skeleton on the interface (under a canvas). It advances by every frame's time and rebuilds every frame. Its
// figure is measured in interface units, a hundred to a unit of the data, as sprites are.
class SkeletonGraphic : public SkeletonComponent {
public:
    void Update() override;
    void LateUpdate() override;

protected:
    float figureUnit() const override { return Sprite::kDefaultPixelsPerUnit; }
};

}  // namespace eng

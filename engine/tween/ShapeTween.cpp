/*
 * Reads the start value once in Begin, then hands the setter whatever the shape gives for it at
 * each eased fraction.
 */
#include "engine/tween/ShapeTween.h"

namespace eng {

ShapeTween::ShapeTween(Getter getter, Setter setter, Shape shape, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), shape_(std::move(shape)) {}

void ShapeTween::Begin() {
    if (getter_) start_ = getter_();
}

void ShapeTween::Apply(float eased, int /*loop*/) {
    if (setter_ && shape_) setter_(shape_(start_, eased));
}

// Measures straight from the start to the point at fraction 1, not along the shape.
float ShapeTween::SpeedDistance() const { return shape_ ? Vector3::Distance(start_, shape_(start_, 1)) : 0.f; }

void ShapeTween::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
    shape_ = nullptr;
    Tween::Release();
}

}  // namespace eng

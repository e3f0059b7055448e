#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace eng {

// Moves a Vector3 along a shape given as a function of the start value and the eased fraction (punch, shake,
// jump); the shape decides where the tween ends.
class ShapeTween : public Tween {
public:
    using Getter = SmallFunction<Vector3()>;
    using Setter = SmallFunction<void(Vector3)>;
    using Shape = SmallFunction<Vector3(Vector3 start, float t)>;

    ShapeTween(Getter getter, Setter setter, Shape shape, float duration);

    Vector3 StartValue() const { return start_; }

protected:
    void Begin() override;
    void Apply(float eased, int loop) override;
    float SpeedDistance() const override;
    void Release() override;

private:
    Getter getter_;
    Setter setter_;
    Shape shape_;
    Vector3 start_;
};

}  // namespace eng

#pragma once
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTraits.h"

namespace eng {

// Tweens one value of type T (float, double, int, Vector2, Vector3, Color) through a getter and a setter: from the
// value the getter gives when the tween starts (or the From value) to the end value.
template <class T>
class Tweener : public Tween {
public:
    using Getter = SmallFunction<T()>;
    using Setter = SmallFunction<void(T)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), endParam_(end) {}

    // Starts from `start` instead of the current value; the setter is given `start` at once.
    Tweener& From(T start) {
        from_ = start;
        hasFrom_ = true;
        if (setter_) setter_(start);
        return *this;
    }
    // The end value is an offset from the start value.
    Tweener& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    void Begin() override {
        start_ = hasFrom_ || !getter_ ? from_ : getter_();
        end_ = relative_ ? Traits::Add(start_, endParam_) : endParam_;
    }
    void Apply(float eased, int loop) override {
        T value = Traits::Lerp(start_, end_, eased);
        if (GetLoopType() == LoopType::Incremental && loop > 0)
            value = Traits::Add(value, Traits::Times(Traits::Sub(end_, start_), static_cast<float>(loop)));
        if (setter_) setter_(value);
    }
    float SpeedDistance() const override { return Traits::Distance(start_, end_); }
    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
        Tween::Release();
    }

private:
    using Traits = TweenTraits<T>;

    Getter getter_;
    Setter setter_;
    T endParam_;
    T from_{};
    bool hasFrom_ = false;
    bool relative_ = false;
    T start_{};
    T end_{};
};

}  // namespace eng

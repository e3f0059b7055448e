#pragma once
#include "engine/core/Component.h"

namespace game {

// Breathes its object's scale to maxScope and back, once per onceBreathingTime, for ever.
class UIbreathingEffect : public eng::Component {
public:
    float maxScope = 1.5f;
    float minScope = 1;
    float onceBreathingTime = 1;

    template <class V>
    void Reflect(V& v) {
        v("maxScope", maxScope);
        v("minScope", minScope);
        v("onceBreathingTime", onceBreathingTime);
    }

    void Start() override;
};

}  // namespace game

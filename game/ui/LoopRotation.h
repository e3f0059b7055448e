#pragma once
#include "engine/core/Component.h"

namespace game {

// Turns its object by targetAngel degrees about z every `duration` seconds, for ever.
class LoopRotation : public eng::Component {
public:
    float duration = 1;
    float targetAngel = 360;

    template <class V>
    void Reflect(V& v) {
        v("duration", duration);
        v("targetAngel", targetAngel);
    }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game

#pragma once
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace game {

// The small motions the result windows reveal themselves with.
class TreasureHuntReveal {
public:
    // From transparent to `alpha` over `duration` (OutSine).
    static void FadeIn(eng::Graphic* graphic, float duration, float alpha = 1);
    // From nothing to 1.1 in 0.17 s, then 1 in 0.13 s.
    static void PopButton(eng::Transform* button);
    // Horizontal scale from 0 to 1 over `duration`.
    static void Widen(eng::Transform* line, float duration);
};

}  // namespace game

#pragma once
#include "engine/core/Vector.h"

namespace eng {

// One live particle, in the coordinates of its system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color color;
};

}  // namespace eng

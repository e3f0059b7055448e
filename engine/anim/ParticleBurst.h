#pragma once

namespace eng {

// A number of particles emitted at once, a time into each cycle of a particle system.
struct ParticleBurst {
    float time = 0;
    int count = 0;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("count", count);
    }
};

}  // namespace eng

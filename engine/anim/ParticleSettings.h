#pragma once
#include <vector>

#include "engine/anim/ParticleBurst.h"
#include "engine/anim/ParticleSimulationSpace.h"

namespace eng {

// How a particle system emits: a cycle of `duration` seconds (repeated when looping) with a steady rate and
// bursts; each particle flies off within `spreadAngle` degrees around up at `startSpeed` and lives
// `startLifetime` seconds. Colours are r, g, b[, a] from 0 to 1.
struct ParticleSettings {
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    std::vector<float> startColor{1, 1, 1, 1};
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float gravity = 0;
    float spreadAngle = 360;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;

    template <class V>
    void Reflect(V& v) {
        v("duration", duration);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
        v("maxParticles", maxParticles);
        v("gravity", gravity);
        v("spreadAngle", spreadAngle);
        v("simulationSpace", simulationSpace);
    }
};

}  // namespace eng

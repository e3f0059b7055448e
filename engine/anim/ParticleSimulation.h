#pragma once
#include <random>
#include <vector>

#include "engine/anim/Particle.h"
#include "engine/anim/ParticleSettings.h"

namespace eng {

// Emission and motion of one particle system, advanced by explicit Simulate calls. Emission starts with Play
// and ends with Stop or, when not looping, after `duration`; particles already out live their lifetime.
class ParticleSimulation {
public:
    ParticleSettings settings;

    // Starts a cycle from time 0; does nothing while emitting.
    void Play();
    // Ends emission; clear also removes the live particles.
    void Stop(bool clear = false);
    void Clear();

    // Emitting, or particles of a play are still alive.
    bool isPlaying() const { return emitting_ || (played_ && !particles_.empty()); }
    bool isEmitting() const { return emitting_; }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Ages and moves particles and emits new ones at `origin` (in simulation-space coordinates); sizes, speeds
    // and gravity of new particles are multiplied by `scale`.
    void Simulate(float deltaTime, Vector3 origin, float scale);

private:
    void Emit(int count, Vector3 origin, float scale);
    void EmitCycle(float from, float to, Vector3 origin, float scale);

    std::vector<Particle> particles_;
    std::mt19937 random_{12345};
    float time_ = 0;
    float rateCarry_ = 0;
    bool emitting_ = false;
    bool played_ = false;
    bool fresh_ = false;
};

}  // namespace eng

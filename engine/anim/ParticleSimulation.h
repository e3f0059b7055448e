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

    // Makes room for as many particles as `next` can have alive at once (and for its bursts and colour), so
    // emitting into it needs no more memory. Keeps the room already there; changes nothing else.
    void Reserve(const ParticleSettings& next);
    // How many particles the settings can have alive at once: every cycle whose particles can still be alive,
    // each with its rate's particles and its bursts, at most `maxParticles`.
    static int MostAlive(const ParticleSettings& settings);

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

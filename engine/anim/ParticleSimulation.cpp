/*
 * Advances particles in steps: Simulate moves the live ones, removes the expired, then walks the
 * emission clock through as many cycles as the step covers. EmitCycle turns a stretch of a cycle
 * into counts from bursts and rate, and Emit creates the particles. New particles therefore start
 * at the origin with age 0 and first move in the next step. Stopping emission leaves live
 * particles running unless they are cleared.
 */
#include "engine/anim/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

int ParticleSimulation::MostAlive(const ParticleSettings& settings) {
    const double duration = std::max(settings.duration, 0.0f);
    double perCycle = std::ceil(std::max(settings.rateOverTime, 0.0f) * duration);
    for (const auto& burst : settings.bursts) perCycle += std::max(burst.count, 0);
    // A looping system's particles outlive their cycle: those of every cycle begun within a lifetime (and the
    // frame that ends it) are out together.
    double cycles = 1;
    // At rate 10, duration 5 and lifetime 1 without bursts, this gives 50 a cycle over 2 cycles,
    // so 100.
    if (settings.looping && duration > 0) cycles = std::floor(std::max(settings.startLifetime, 0.0f) / duration) + 2;
    const double most = std::min(perCycle * cycles, static_cast<double>(std::max(settings.maxParticles, 0)));
    return static_cast<int>(most);
}

void ParticleSimulation::Reserve(const ParticleSettings& next) {
    particles_.reserve(static_cast<size_t>(MostAlive(next)));
    settings.bursts.reserve(next.bursts.size());
    settings.startColor.reserve(next.startColor.size());
}

void ParticleSimulation::Play() {
    // A repeated call must not restart the clock or fire the bursts at time 0 again.
    if (emitting_) return;
    emitting_ = true;
    played_ = true;
    fresh_ = true;
    time_ = 0;
    rateCarry_ = 0;
}

void ParticleSimulation::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSimulation::Clear() { particles_.clear(); }

void ParticleSimulation::Simulate(float deltaTime, Vector3 origin, float scale) {
    if (deltaTime <= 0) return;
    for (auto& p : particles_) {
        p.age += deltaTime;
        p.velocity.y -= settings.gravity * scale * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    const float duration = std::max(settings.duration, 0.0f);
    float from = time_;
    float remaining = deltaTime;
    // With duration 5, a step of 0.5 from 4.8 emits up to 5, wraps, and emits from 0 to 0.3. Zero
    // duration makes one pass, enough for bursts at time 0, and ends.
    while (emitting_ && remaining > 0) {
        const float to = std::min(from + remaining, duration);
        EmitCycle(from, to, origin, scale);
        remaining -= to - from;
        from = to;
        if (from < duration) break;
        if (!settings.looping || duration <= 0) {
            emitting_ = false;
        } else {
            from = 0;
            fresh_ = true;
        }
    }
    time_ = from;
}

void ParticleSimulation::EmitCycle(float from, float to, Vector3 origin, float scale) {
    for (const auto& burst : settings.bursts)
        if ((burst.time > from || (fresh_ && burst.time >= from)) && burst.time <= to) Emit(burst.count, origin, scale);
    fresh_ = false;
    // The fraction is carried over, or short frames would emit nothing: at 0.16 a step the first
    // particle comes on the seventh, leaving 0.12.
    rateCarry_ += std::max(settings.rateOverTime, 0.0f) * (to - from);
    const int count = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(count);
    Emit(count, origin, scale);
}

void ParticleSimulation::Emit(int count, Vector3 origin, float scale) {
    const Color color = settings.startColor.size() >= 3
                            ? Color(settings.startColor[0], settings.startColor[1], settings.startColor[2],
                                    settings.startColor.size() > 3 ? settings.startColor[3] : 1.0f)
                            : Color::white();
    // Half the spread in radians to either side of up, so 360 degrees covers the full circle.
    const float halfSpread = settings.spreadAngle * std::numbers::pi_v<float> / 360.0f;
    std::uniform_real_distribution<float> angle(-halfSpread, halfSpread);
    // Particles over the limit are dropped, not made up later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        const float a = angle(random_);
        Particle p;
        p.position = origin;
        p.velocity = Vector3(-std::sin(a), std::cos(a), 0) * (settings.startSpeed * scale);
        p.lifetime = settings.startLifetime;
        p.size = settings.startSize * scale;
        p.color = color;
        particles_.push_back(p);
    }
}

}  // namespace eng

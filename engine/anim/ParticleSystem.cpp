/*
 * Connects a particle simulation to the object's transform, the frame time and the renderer. Play
 * hands the settings to the simulation, Update advances it in the chosen space, and Draw turns the
 * live particles into one batch of fading hexagons. Positions and sizes are stored in units of
 * that space, so Update and the World functions must agree on which transform it is. The draw
 * buffers are shared by all systems and refilled on each draw.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/RenderContext.h"

namespace eng {
namespace {

constexpr int kParticleCorners = 6;

// Every system's particles are built in these, reused from frame to frame (drawing is on the main thread only).
// They have room for the most particles any system read so far can have alive.
struct ParticleScratch {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

ParticleScratch& Scratch() {
    static ParticleScratch scratch;
    return scratch;
}

void ReserveDrawRoom(int particles) {
    const auto count = static_cast<size_t>(std::max(particles, 0));
    // A hexagon takes a centre and six rim vertices, and six triangles: 100 particles need 700
    // vertices and 1800 indices.
    Scratch().vertices.reserve(count * (kParticleCorners + 1));
    Scratch().indices.reserve(count * kParticleCorners * 3);
}

}  // namespace

void ParticleSystem::FieldsRead() {
    simulation_.Reserve(settings);
    ReserveDrawRoom(ParticleSimulation::MostAlive(settings));
}

void ParticleSystem::Play() {
    simulation_.Reserve(settings);
    // The simulation works on its own copy. It is replaced even while already emitting, when the
    // Play below does nothing. Reserving first gives the copy room for its bursts and colour.
    simulation_.settings = settings;
    simulation_.Play();
}

// Both copies of the setting change together. Live particles are not converted; their stored
// coordinates are read in the new space from then on.
void ParticleSystem::SetSimulationSpace(ParticleSimulationSpace space, Transform* custom) {
    settings.simulationSpace = space;
    simulation_.settings.simulationSpace = space;
    customSimulationSpace = custom;
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { simulation_.Stop(true); }

// Null stands for world space, which is also the result when the custom transform is null.
const Transform* ParticleSystem::SpaceTransform() const {
    switch (settings.simulationSpace) {
        case ParticleSimulationSpace::Local:
            return &transform();
        case ParticleSimulationSpace::Custom:
            return customSimulationSpace.Get();
        case ParticleSimulationSpace::World:
            break;
    }
    return nullptr;
}

float ParticleSystem::ScaleOf(const Transform* space) {
    // The x scale stands for the whole, and its absolute value keeps sizes positive under a
    // mirrored transform.
    return space ? std::abs(space->lossyScale().x) : 1.0f;
}

void ParticleSystem::Update() {
    const Transform* space = SpaceTransform();
    const Vector3 world = transform().position();
    const Vector3 origin = space ? space->InverseTransformPoint(world) : world;
    // In a space other than its own the emitter's scale is applied at emission, measured in that space's units.
    float scale = 1;
    // In its own space the scale stays 1, because WorldSize applies it later and it would count
    // twice. An emitter of scale 2 in a space of scale 4 emits at 0.5, which WorldSize brings back
    // to 2. A space of scale 0 gives 0 instead of a division by zero.
    if (space != &transform()) {
        const float spaceScale = ScaleOf(space);
        scale = spaceScale > 0 ? ScaleOf(&transform()) / spaceScale : 0.0f;
    }
    simulation_.Simulate(Time::deltaTime, origin, scale);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    const Transform* space = SpaceTransform();
    return space ? space->TransformPoint(particle.position) : particle.position;
}

float ParticleSystem::WorldSize(const Particle& particle) const {
    return particle.size * ScaleOf(SpaceTransform());
}


void ParticleSystem::Draw(RenderContext& context) const {
    const auto& live = particles();
    if (live.empty()) return;
    const float pixelsPerUnit = context.view().PixelsPerUnit();
    auto& [vertices, indices] = Scratch();
    vertices.clear();
    indices.clear();
    vertices.reserve(live.size() * (kParticleCorners + 1));
    indices.reserve(live.size() * kParticleCorners * 3);
    for (const Particle& p : live) {
        const Vector2 centre = context.view().WorldToScreen(WorldPosition(p)).xy();
        const float radius = 0.5f * WorldSize(p) * pixelsPerUnit;
        Color color = p.color;
        // Opacity falls in a straight line with age: a quarter of the way through its life a
        // particle keeps 0.75 of its alpha.
        color.a *= p.lifetime > 0 ? std::clamp(1 - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        if (radius <= 0 || color.a <= 0) continue;
        // Indices count from the start of the shared buffer, so each hexagon needs its own offset.
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({centre, color, {}});
        for (int i = 0; i < kParticleCorners; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kParticleCorners;
            vertices.push_back({{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, color, {}});
            // The remainder closes the ring: the last triangle joins rim vertex 6 to rim vertex 1.
            indices.insert(indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % kParticleCorners});
        }
    }
    if (indices.empty()) return;
    context.backend().DrawGeometry(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                   static_cast<int>(indices.size()));
}

}  // namespace eng

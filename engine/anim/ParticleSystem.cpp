#include "engine/anim/ParticleSystem.h"

#include "engine/core/Time.h"

namespace eng {

void ParticleSystem::Play() {
    simulation_.settings = settings;
    simulation_.Play();
}

void ParticleSystem::SetSimulationSpace(ParticleSimulationSpace space, Transform* custom) {
    settings.simulationSpace = space;
    simulation_.settings.simulationSpace = space;
    customSimulationSpace = custom;
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) Play();
}

const Transform* ParticleSystem::SpaceTransform() const {
    switch (settings.simulationSpace) {
        case ParticleSimulationSpace::Local: return &transform();
        case ParticleSimulationSpace::Custom: return customSimulationSpace.Get();
        case ParticleSimulationSpace::World: break;
    }
    return nullptr;
}

void ParticleSystem::Update() {
    const Transform* space = SpaceTransform();
    const Vector3 world = transform().position();
    const Vector3 origin = space ? space->InverseTransformPoint(world) : world;
    const float scale = space == &transform() ? 1.0f : transform().lossyScale().x;
    simulation_.Simulate(Time::deltaTime, origin, scale);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    const Transform* space = SpaceTransform();
    return space ? space->TransformPoint(particle.position) : particle.position;
}

}  // namespace eng

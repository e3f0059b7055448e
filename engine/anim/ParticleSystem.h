#pragma once
#include "engine/anim/ParticleSimulation.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/RefField.h"
#include "engine/data/TemplateFields.h"
#include "engine/render/Renderer.h"

namespace eng {

// Emits and moves simple coloured particles each Update by the scaled frame time, and draws them (fading out over
// their lifetime) in the draw list by its own sorting layer and order. Plays when enabled if set to play on
// activation; deactivated, it stops and its particles go (the room they took is kept for the next play, so a
// pooled effect shown again starts afresh without allocating); that room, for as many as its settings can have out
// at once, is made with the system (when a template has filled it, or at the latest when it plays). Sizes and
// speeds follow the object's scale: in local space through the transform, in world or custom space by its scale
// relative to that space at emission.
class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;
    // The transform particles follow in custom simulation space; world space without one.
    Ref<Transform> customSimulationSpace;

    template <class V>
    void Reflect(V& v) {
        v("settings", settings);
        v("customSimulationSpace", customSimulationSpace);
        ReflectSorting(v);
    }

    void Play();
    // Called once a template has filled the fields: the particles' room, and room to draw them all.
    void FieldsRead();
    void Stop(bool clear = false) { simulation_.Stop(clear); }
    void Clear() { simulation_.Clear(); }
    bool isPlaying() const { return simulation_.isPlaying(); }
    bool isEmitting() const { return simulation_.isEmitting(); }
    float duration() const { return settings.duration; }
    // Switches the space; particles already out keep their coordinates in the new space.
    void SetSimulationSpace(ParticleSimulationSpace space, Transform* custom = nullptr);

    const std::vector<Particle>& particles() const { return simulation_.particles(); }
    Vector3 WorldPosition(const Particle& particle) const;
    // A particle's size in world units.
    float WorldSize(const Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(RenderContext& context) const override;

private:
    // The space particles live in: the emitter, the custom transform, or none (the world).
    const Transform* SpaceTransform() const;
    // World units per unit of the simulation space.
    static float ScaleOf(const Transform* space);

    ParticleSimulation simulation_;
};

}  // namespace eng

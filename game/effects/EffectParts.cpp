/*
 * Null-tolerant checks and small actions on animators, skeletons, particles and object trees.
 * PlayOnce goes through HasAnimation before it touches the track, and SimulateOnMainPage takes its
 * root from EffectSeams, so the main page must be wired by then for the particles to follow it.
 */
#include "game/effects/EffectParts.h"

#include <algorithm>

#include "game/effects/EffectSeams.h"

namespace game {

bool EffectParts::HasState(const eng::Animator* animator, const std::string& state) {
    if (!animator) return false;
    // A state counts only if it also has a clip; a named but empty one fails.
    return std::any_of(animator->states.begin(), animator->states.end(),
                       [&](const eng::AnimatorState& s) { return s.name == state && s.clip; });
}

bool EffectParts::HasAnimation(const eng::SkeletonComponent* skeleton, const std::string& animation) {
    if (!skeleton || !skeleton->skeletonData()) return false;
    const auto& animations = skeleton->skeletonData()->animations;
    return std::any_of(animations.begin(), animations.end(), [&](const auto& a) { return a.name == animation; });
}

eng::GameObject* EffectParts::FindChild(eng::GameObject& root, const std::string& name) {
    eng::Transform& t = root.transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        eng::GameObject& child = t.GetChild(i)->gameObject();
        if (child.name() == name) return &child;
        // A child's subtree is searched before its next sibling, so a match nested in the first
        // child beats a direct second child. The root's own name isn't tested.
        if (eng::GameObject* found = FindChild(child, name)) return found;
    }
    return nullptr;
}

void EffectParts::SimulateOnMainPage(std::initializer_list<eng::ParticleSystem*> systems) {
    eng::Transform* root = EffectSeams::MainPage().Root();
    for (eng::ParticleSystem* system : systems)
        if (system) system->SetSimulationSpace(eng::ParticleSimulationSpace::Custom, root);
}

eng::Camera* EffectParts::MainCamera() {
    static eng::Ref<eng::Camera> camera;
    // An empty Ref triggers a new lookup on each call, so a camera that appears late is still
    // found.
    if (!camera) camera = eng::Camera::main();
    return camera.Get();
}

eng::TrackEntry* EffectParts::PlayOnce(eng::SkeletonComponent* skeleton, const std::string& animation) {
    if (!HasAnimation(skeleton, animation) || !skeleton->animationState()) return nullptr;
    return skeleton->animationState()->SetAnimation(0, animation, false).get();
}

}  // namespace game

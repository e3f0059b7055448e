#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include <initializer_list>

namespace game {

// Checks on what an effect template holds: the named animator states and skeleton animations it relies on.
class EffectParts {
public:
    static bool HasState(const eng::Animator* animator, const std::string& state);
    static bool HasAnimation(const eng::SkeletonComponent* skeleton, const std::string& animation);
    // The first descendant (depth first, inactive ones included) with this name; null when there is none.
    static eng::GameObject* FindChild(eng::GameObject& root, const std::string& name);
    // Puts the particle systems in the space of the main page's root (world space without one).
    static void SimulateOnMainPage(std::initializer_list<eng::ParticleSystem*> systems);
    // The park camera, found once and kept while it lives (finding it walks the scene).
    static eng::Camera* MainCamera();
    // Plays the animation once on track 0; null when the skeleton or its animation is missing.
    static eng::TrackEntry* PlayOnce(eng::SkeletonComponent* skeleton, const std::string& animation);
};

}  // namespace game

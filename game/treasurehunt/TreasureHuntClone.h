#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TemplateInstantiator.h"

namespace game {

// Copies of the template objects a window keeps inactive inside itself, made active under a parent.
class TreasureHuntClone {
public:
    template <class T>
    static T* Copy(const T* original, eng::Transform* parent) {
        if (!original) return nullptr;
        eng::GameObject* go = eng::TemplateInstantiator::Instantiate(original->gameObject(), parent);
        if (!go) return nullptr;
        go->SetActive(true);
        return go->GetComponent<T>();
    }
};

}  // namespace game

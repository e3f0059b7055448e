#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace game {

// The world positions of a container's children in child order: a line's slots, a rope's points.
inline std::vector<eng::Vector3> ChildPositions(eng::GameObject* container) {
    std::vector<eng::Vector3> out;
    if (!container) return out;
    for (size_t i = 0; i < container->transform().childCount(); ++i)
        out.push_back(container->transform().GetChild(i)->position());
    return out;
}

}  // namespace game

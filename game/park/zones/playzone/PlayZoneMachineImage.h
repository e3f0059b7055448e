#pragma once
#include <string>

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

// The new look of an arcade machine during its upgrade presentation: a machine just brought in (level 1) is
// hidden and dropped in with clouds; a restyled one swaps its sprite through the upgrade transform effect.
void ChangeMachineImage(eng::GameObject* obj, eng::SpriteRenderer* renderer, const std::string& img, bool dropIn);

}  // namespace game

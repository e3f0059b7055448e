#pragma once
#include <functional>
#include <string>

#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

class TutorialCtrlBase;

// A tap step over a lifted interface object: `target` above the dimming mask, shown only, and the word at `wordPos`;
// the next tap anywhere (on the target too) hides word and mask, puts the object back and runs `then` with it (null when it is gone), while
// `owner` still exists.
void LiftedTapStep(TutorialCtrlBase& owner, eng::GameObject& target, const std::string& word, eng::Vector2 wordPos,
                   std::function<void(eng::GameObject*)> then);

}  // namespace game

#pragma once
#include <functional>
#include <string>

#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// The minus-praise text effect as the bad-behaviour tutorial shows it.
class ITutorialPraiseText {
public:
    using ObjDone = std::function<void(eng::GameObject*)>;

    virtual ~ITutorialPraiseText() = default;
    virtual void PlayReducePraiseValueTextEffect(eng::Vector3 pos, ObjDone complete) = 0;
    virtual void PlayOnceTextEffectForTutorial(eng::GameObject& effect, float value, const std::string& layer) = 0;
    // Destroys the effect with its texts.
    virtual void Complete(eng::GameObject& effect) = 0;
};

}  // namespace game

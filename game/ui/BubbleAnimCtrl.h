#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

// Pops a dialog bubble in (0 -> 1 in 0.3 s, OutBack) and out (-> 0 in 0.23 s, InQuad).
class BubbleAnimCtrl {
public:
    using Action = std::function<void()>;

    void Init(eng::Transform& bubble) { _bubble = eng::Ref<eng::Transform>(&bubble); }
    void PlayInAnim(Action complete);
    void PlayOutAnim(Action complete);
    void Remove();

private:
    void Play(eng::Vector3 from, eng::Vector3 to, float duration, eng::Ease ease, Action complete);

    eng::Ref<eng::Transform> _bubble;
    std::shared_ptr<eng::Tween> _tweener;
};

}  // namespace game

#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// Makes an interface element hop in place for ever from when it starts.
class UIHoppingEffect : public eng::Component {
public:
    float hoppingHeight = 0.1f;
    float hoppingOnceTime = 1;

    template <class V>
    void Reflect(V& v) {
        v("hoppingHeight", hoppingHeight);
        v("hoppingOnceTime", hoppingOnceTime);
    }

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<eng::Tween> sequence;
};

}  // namespace game

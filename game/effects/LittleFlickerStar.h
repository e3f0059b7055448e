#pragma once
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/core/Component.h"

namespace game {

// A small star flickering once at a random place and rhythm around a new button; destroys itself after.
class LittleFlickerStar : public eng::Component {
public:
    eng::Ref<eng::Image> starImage;

    template <class V>
    void Reflect(V& v) {
        v("starImage", starImage);
    }

    void PlayStarFlick();
    void OnDestroy() override;

private:
    std::shared_ptr<eng::Sequence> sequence;
};

}  // namespace game

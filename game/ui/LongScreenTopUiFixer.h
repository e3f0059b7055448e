#pragma once
#include "engine/core/Component.h"

namespace game {

// On a tall screen (width / height at most 0.49) moves its object 42 units down, clear of the notch.
class LongScreenTopUiFixer : public eng::Component {
public:
    static constexpr float kLongScreenAspect = 0.49f;
    static constexpr float kOffset = 42;

    void Start() override;
    static bool IsLongIphoneScreen();
};

}  // namespace game

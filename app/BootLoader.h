#pragma once
#include "engine/core/Component.h"

namespace app {

// The boot object of the placeholder "Init" scene: survives scene loads and moves on to "Game".
class BootLoader : public eng::Component {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace app

#pragma once
#include "engine/core/Component.h"

namespace game {

// Installs the touch handler on its own object when created. Installing replaces any handler before it, so a scene
// that places one beside the park scene's own start-up still runs a single handler.
class InputHandlerEnter : public eng::Component {
public:
    void Awake() override;
};

}  // namespace game

#pragma once
#include "engine/core/Vector.h"
#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's root. It knows the reference size of the interface: 750 wide and as high as the park camera's
// aspect makes it.
class GameUI : public SceneInstance<GameUI> {
public:
    static constexpr float kReferenceWidth = 750;
    static inline eng::Vector2 screenSize{kReferenceWidth, 0};

    // Takes the reference size from the park camera; without one the size stays as it was (error line).
    void Init();
};

}  // namespace game

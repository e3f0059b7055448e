#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/dev/DevAutoPlayer.h"

namespace game {

// A developer's automatic player: taps the guest bubble on show once a second.
class AutoClickBubble : public DevAutoPlayer {
public:
    static constexpr float kInterval = 1;
    static inline AutoClickBubble* instance = nullptr;

    // Adds the player to `host` (the start-up manager's object); refused without the developer tools.
    static void Init(eng::GameObject& host);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game

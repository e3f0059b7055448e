#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/time/IntervalTimer.h"

namespace game {

// A developer's automatic player: taps the guest bubble on show once a second.
class AutoClickBubble : public eng::Component {
public:
    static constexpr float kInterval = 1;
    static inline AutoClickBubble* instance = nullptr;

    // Adds the player to `host` (the start-up manager's object); refused without the developer tools.
    static void Init(eng::GameObject& host);

    void Awake() override;
    void OnDestroy() override;
    void Stop();

private:
    std::shared_ptr<IntervalTimer> _timer;
};

}  // namespace game

#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/core/time/IntervalTimer.h"

namespace game {

// Base of the developer's automatic players: one repeating timer of the game's timer service, stopped by Stop
// or with the player.
class DevAutoPlayer : public eng::Component {
public:
    void OnDestroy() override;
    void Stop();

protected:
    void StartTimer(float interval, std::function<void()> tick);

private:
    std::shared_ptr<IntervalTimer> _timer;
};

}  // namespace game

#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's top bar (coins, experience, rating badge). Init will show the counters and follow their events
// once the bar has its widgets.
class TopBar : public SceneInstance<TopBar> {
public:
    void Init() {}
};

}  // namespace game

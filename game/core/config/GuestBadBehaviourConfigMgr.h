#pragma once
#include <vector>

#include "game/core/config/GuestBadBehaviourConfig.h"

namespace game {

// The three bad behaviours, written in code and made with the manager.
class GuestBadBehaviourConfigMgr {
public:
    static GuestBadBehaviourConfigMgr& Instance();

    GuestBadBehaviourConfigMgr();

    // The rows exist from the manager's creation, so there is nothing to load; called with the other tables at
    // start-up, so the manager is made before play.
    void Init() {}

    const GuestBadBehaviourConfig* GetGuestBadBehaviourConfig(GuestBehaviorEnum behavior) const;

private:
    std::vector<GuestBadBehaviourConfig> _configs;
};

}  // namespace game

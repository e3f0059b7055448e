#pragma once
#include <vector>

#include "game/core/config/GuestConfig.h"
#include "game/core/config/GuestLevelConfig.h"
#include "game/core/config/GuestTipsConfig.h"

namespace game {

// The guest tables: kinds, their levels and the tips they give.
class GuestConfigMgr {
public:
    static GuestConfigMgr& Instance();

    void Init();

    // Null with an error log for an unknown kind.
    const GuestConfig* GetGuestConfigById(int id) const;
    const GuestLevelConfig* GetGuestLevelConfigByIdAndLevel(int guestId, int level) const;
    // Null with a warning for an unknown tip.
    const GuestTipsConfig* GetGuestTipsConfigById(int id) const;
    const std::vector<GuestConfig>& GetGuestConfigs() const { return _guestConfigs; }

private:
    std::vector<GuestConfig> _guestConfigs;
    std::vector<GuestTipsConfig> _guestTipsConfigs;
    std::vector<GuestLevelConfig> _guestLevelConfigs;
};

}  // namespace game

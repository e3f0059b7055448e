/*
 * Owns the loaded airplane stages and hands out read-only views of them. Init must run before the
 * getters are of use.
 */
#pragma once
#include <vector>

#include "game/core/config/AirplaneBubbleConfig.h"

namespace game {

// The daily stages of the airplane event.
class AirplaneBubbleConfigMgr {
public:
    static AirplaneBubbleConfigMgr& Instance();

    // Fills the table again when repeated, so pointers and references to rows taken earlier must
    // not be kept across it.
    void Init();

    const std::vector<AirplaneBubbleConfig>& GetAllAirplaneBubbleConfigs() const { return _airplaneBubbleConfigs; }
    // Points into the table owned here, so the caller must not delete it. Null when no stage has
    // that level.
    const AirplaneBubbleConfig* GetAirplaneBubbleConfigByLevel(int level) const;

private:
    std::vector<AirplaneBubbleConfig> _airplaneBubbleConfigs;
};

}  // namespace game

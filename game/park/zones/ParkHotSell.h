#pragma once
#include <functional>

#include "game/core/config/GameConfig.h"

namespace game {

// Whether a hot sell runs, as the park's machinery reads it; start-up installs the hot-sell manager's own flag.
// Without one, no hot sell runs.
class ParkHotSell {
public:
    static void Install(std::function<bool()> isInHotSell) { query_ = std::move(isInHotSell); }
    static bool IsInHotSell() { return query_ && query_(); }
    // The factor on machinery speeds: the hot-sell multiple while one runs, else 1.
    static float SpeedFactor() { return IsInHotSell() ? GameConfig::hotSellSpeedMultiple : 1.0f; }

private:
    static inline std::function<bool()> query_;
};

}  // namespace game

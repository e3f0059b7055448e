#pragma once

namespace game {

// The park's profit rate R: the praise multiplier times the resident boost multiplier, read at each use.
class ParkProfitCalculateHelper {
public:
    static float GetCurProfitRate();
};

}  // namespace game

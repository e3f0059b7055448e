#pragma once

namespace game {

// The rewarded-ad placements of the park events (the platform's placement numbers).
enum class ParkEventAdPlacement : int {
    AddCoinWindow = 3,
    ResidentAd = 5,
    AddStar = 9,
    SchoolGuest = 10,
    HotSellStart = 11,
    HotSellDouble = 12,
};

}  // namespace game

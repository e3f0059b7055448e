#pragma once

namespace game {

// Where a notification dot stands. Grouped by hundreds: 100s material gathering, 200 orders, 300 treasure hunt,
// 400s illustrated book.
enum class RedPointPos : int {
    None = 0,
    MainPageBuilding = 1,
    MainPageMoreButton = 10,
    MaterialZoneMainPageButton = 100,
    MaterialZoneGlacierForestNoWorking = 101,
    MaterialZonePolarIceFishingNoWorking = 102,
    MaterialZoneSnowMountainMineNoWorking = 103,
    MaterialZoneGlacierForestUnlock = 104,
    MaterialZonePolarIceFishingUnlock = 105,
    MaterialZoneSnowMountainMineUnlock = 106,
    OrderComplete = 200,
    HaveFreeTreasureHuntTimes = 300,
    IllustratedBookMainPageButton = 400,
    IllustratedBookSnowSculpture = 401,
    IllustratedBookCanOpenSnowSculptureChest = 402,
};

}  // namespace game

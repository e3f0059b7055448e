#pragma once

namespace game {

// The bird spots: a tag and the offset of the bird under an object of that tag.
enum class TagObjOffset {
    Flag = 1,
    Tree1 = 2,
    Tree2 = 3,
    Gate = 4,
    WareHouse = 5,
    GlacierForest = 6,
    SnowMountainMine = 7,
    GuestNumCard = 8,
    LampPos1 = 9,
    LampPos2 = 10,
    OrderSystemZone = 11,
    SkiLowHousePos1 = 12,
    SkiLowHousePos2 = 13,
    SkiLowHousePos3 = 14,
    SkiHighHousePos1 = 15,
    SkiHighHousePos2 = 16,
    SkiHighHousePos3 = 17,
    SkiHighHousePos4 = 18,
    End = 19,
};

// The four bird routines.
enum class PlayBirdType { T1 = 0, T2 = 1, T3 = 2, T4 = 3 };

}  // namespace game

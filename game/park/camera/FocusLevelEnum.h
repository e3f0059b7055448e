#pragma once

namespace game {

// How far a focus move zooms.
enum class FocusLevelEnum : int {
    DoNotChange = 0,
    None = 1,
    Normal = 5,
    Middle = 7,
    Big = 10,
    GlacierForest = 12,
    VeryBig = 13,
    FoodLevel = 20,
    ShoppingLevel = 21,
    PlayerLevel = 22,
    SkiLowLevelSize = 23,
    SkiHighLevelSize = 24,
    Level0 = 100,
    Level1 = 101,
    Level2 = 102,
    Level3 = 103,
    Level4 = 104,
    Level5 = 105,
    Level6 = 106,
    Level7 = 107,
    Level8 = 108,
    Level9 = 109,
    Level10 = 110,
};

// A focus move takes 15 steps, or 80 when slow.
enum class FocusSpeedEnum : int { Normal = 0, Slow = 1 };

}  // namespace game

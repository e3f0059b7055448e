#pragma once

namespace game {

// The function buttons of the main page's lower right corner, in the order the group lists them.
enum class RightBottomButtonType : int {
    None = -1,
    Order = 0,
    Material = 1,
    Research = 2,
    TreasureHunt = 3,
    FunctionCard = 4,
    IllustratedBook = 5,
    Setting = 6,
};

}  // namespace game

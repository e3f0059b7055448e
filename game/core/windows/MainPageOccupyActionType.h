#pragma once

namespace game {

// Kinds of work deferred until the main page is free; lower values run first.
enum class MainPageOccupyActionType : int {
    ZoneUnlockEffect = 1,
    UnlockRightBottomBtnEffect = 2,
    CommonWindow = 3,
    Tutorial = 4,
    NoOccupy = 5,
};

}  // namespace game

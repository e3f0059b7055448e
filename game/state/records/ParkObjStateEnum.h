#pragma once

namespace game {

// The state of one building or device level as the upgrade windows show it.
enum class ParkObjStateEnum : int {
    HasBoughtNotUsing = 0,
    Using = 1,
    CanBuy = 2,
    InsufficientExp = 3,
    InsufficientCoin = 4,
    NotUnlock = 5,
    TargetDeviceNotUnlock = 6,
    MaxLevel = 7,
};

}  // namespace game

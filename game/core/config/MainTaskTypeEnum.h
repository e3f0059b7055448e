/*
 * Numbers the kinds of main task; the kind decides how MainTaskConfig reads a task's values.
 */
#pragma once

namespace game {

enum class MainTaskTypeEnum : int {
    None = 0,
    BuildingUpgrade = 1,
    DeviceUpgrade = 2,
    ClickMascot = 3,
    CollectPraiseValue = 4,
    UnlockZone = 5,
    HandleBadBehaviour = 6,
    ClickGuestBubble = 7,
    FinishOrder = 8,
};

}  // namespace game

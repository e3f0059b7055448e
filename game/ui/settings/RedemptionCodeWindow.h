#pragma once
#include "game/ui/settings/SettingSubWindow.h"

namespace game {

// The redemption window: only its close button; there is no code entry.
class RedemptionCodeWindow : public SettingSubWindow {};

}  // namespace game

#pragma once

namespace game {

// Registers the upgrade windows' components and installs their go-tos.
void RegisterUpgradeWindowTypes();

}  // namespace game

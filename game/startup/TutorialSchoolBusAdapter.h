#pragma once

namespace game {

// Installs the school-bus tutorial's adapter over the real feature.
void WireTutorialSchoolBusAdapter();

}  // namespace game

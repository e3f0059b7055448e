#pragma once

namespace game {

// Installs the sculpture tutorial's adapter over the real feature.
void WireTutorialSnowSculptureAdapter();

}  // namespace game

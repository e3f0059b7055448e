#pragma once

namespace game {

// Installs the airplane tutorial's adapter over the airplane event, its guest, the side column and the changing
// room.
void WireTutorialAirPlaneAdapter();

}  // namespace game

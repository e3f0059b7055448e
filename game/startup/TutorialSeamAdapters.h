#pragma once

namespace game {

// Installs the tutorials' adapters over the analytics, the publisher SDK and the main page.
void WireTutorialSeams();

}  // namespace game

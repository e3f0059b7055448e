#pragma once

namespace game {

// Installs the hot-sell tutorial's adapter over the real feature.
void WireTutorialHotSellAdapter();

}  // namespace game

#pragma once

namespace game {

// The hunt's component types, by the names its templates use.
void RegisterTreasureHuntTypes();

}  // namespace game

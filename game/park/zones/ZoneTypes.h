#pragma once

namespace game {

// Registers the component types of the zones, their buildings and the zone framework.
void RegisterZoneTypes();

}  // namespace game

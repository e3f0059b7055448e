#pragma once

namespace game {

// The component types of the slopes, the sculpture hall, the play-snow zone and the arcade, and their clip
// events.
void RegisterActivityZoneTypes();

}  // namespace game

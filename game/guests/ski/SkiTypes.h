#pragma once

namespace game {

// The ski rig and run components, the clip marks the run clips call, and the slope behaviours' controllers.
void RegisterSkiTypes();

}  // namespace game

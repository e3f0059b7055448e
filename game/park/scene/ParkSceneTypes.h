#pragma once

namespace game {

// The park scene's services: draw order, culling grid, object factory and tap listeners.
void RegisterParkSceneTypes();

}  // namespace game

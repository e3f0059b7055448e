#pragma once

namespace game {

// The culling grid that hides guests outside the camera's view. Init will add the grid to the park scene's root
// once culling exists.
class GuestGridOptimize {
public:
    static void Init() {}
};

}  // namespace game

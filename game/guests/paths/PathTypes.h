#pragma once

namespace game {

// The path graph's scene components.
void RegisterPathTypes();

}  // namespace game

#pragma once

namespace game {

// Registers the scene components and windows of the materials and orders by name.
void RegisterOrdersTypes();

}  // namespace game

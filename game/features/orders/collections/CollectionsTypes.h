#pragma once

namespace game {

// Registers the windows and cells of the collections by name.
void RegisterCollectionsTypes();

}  // namespace game

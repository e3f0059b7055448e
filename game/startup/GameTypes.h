#pragma once

namespace game {

// Registers the game's component types for templates and scene files. Called once at start-up (and by tests),
// after the engine's types and before anything is loaded; also wires the seams between the floors.
void RegisterGameTypes();

}  // namespace game

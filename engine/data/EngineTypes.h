#pragma once

namespace eng {

// Registers the engine's component types and methods for templates and scene files. Called once at start-up
// (and by tests), before anything is loaded.
void RegisterEngineTypes();

}  // namespace eng

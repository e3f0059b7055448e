#pragma once

namespace game {

// The tutorial manager's component types, and the tutorials this build can run.
void RegisterTutorialTypes();

}  // namespace game

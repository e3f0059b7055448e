#pragma once

namespace game {

// Makes the park events' components nameable in templates and scene files: the hot-sell balloon and windows, the
// school bus and its window, the boost manager and window, and the praise and coin windows.
void RegisterEventTypes();

}  // namespace game

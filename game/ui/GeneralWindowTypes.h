#pragma once

namespace game {

// Registers the general windows' component types (settings, help pages, ...) for templates.
void RegisterGeneralWindowTypes();

}  // namespace game

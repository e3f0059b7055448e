#pragma once

namespace game {

// Registers the main page's components (bars, buttons, dots, bubbles, widgets) for templates and scenes.
void RegisterMainPageUiTypes();

}  // namespace game

#pragma once

namespace game {

// Makes the window framework's components nameable in templates and scene files: "WindowMgr", "WindowBase",
// "PageBase", "GameToast", "WindowAnimMgr", and close buttons' stored call "WindowBase.CloseWindow".
void RegisterWindowTypes();

}  // namespace game

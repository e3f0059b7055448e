/*
 * Opens the main settings window through the base class when tapped.
 */
#include "game/ui/MainPageSettingButton.h"

#include "game/core/windows/WindowPrefabKeyEnum.h"

namespace game {

void MainPageSettingButton::OnClicked() { OpenWindow(WindowPrefabKeyEnum::mainSettingWindow); }

}  // namespace game

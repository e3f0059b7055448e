/*
 * Opens the function card window through the base class when tapped.
 */
#include "game/ui/MainPageFunctionCardButton.h"

#include "game/core/windows/WindowPrefabKeyEnum.h"

namespace game {

void MainPageFunctionCardButton::OnClicked() { OpenWindow(WindowPrefabKeyEnum::functionalCardWindow); }

}  // namespace game

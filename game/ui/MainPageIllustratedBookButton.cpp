/*
 * Opens the illustrated book window through the base class when tapped.
 */
#include "game/ui/MainPageIllustratedBookButton.h"

#include "game/core/windows/WindowPrefabKeyEnum.h"

namespace game {

void MainPageIllustratedBookButton::OnClicked() { OpenWindow(WindowPrefabKeyEnum::illustratedBookWindow); }

}  // namespace game

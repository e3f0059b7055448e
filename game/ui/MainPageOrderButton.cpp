#include "game/ui/MainPageOrderButton.h"

#include "game/core/windows/WindowPrefabKeyEnum.h"

namespace game {

void MainPageOrderButton::OnClicked() { OpenWindow(WindowPrefabKeyEnum::orderSystemWindow); }

}  // namespace game

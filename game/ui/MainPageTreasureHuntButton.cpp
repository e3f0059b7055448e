#include "game/ui/MainPageTreasureHuntButton.h"

#include "game/core/windows/WindowPrefabKeyEnum.h"

namespace game {

void MainPageTreasureHuntButton::OnClicked() { OpenWindow(WindowPrefabKeyEnum::goTreasureHuntWindow); }

}  // namespace game

/*
 * Opens the treasure hunt's start window on a tap and initialises it once it is there.
 */
#include "game/ui/MainPageTreasureHuntButton.h"

#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"

namespace game {

void MainPageTreasureHuntButton::OnClicked() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<GoTreasureHuntWindow>(WindowPrefabKeyEnum::goTreasureHuntWindow,
                                                         [](GoTreasureHuntWindow* window) {
                                                             // Init waits for this callback because ShowAsync
                                                             // hands over the window only here.
                                                             if (window) window->Init();
                                                         });
}

}  // namespace game

#include "game/treasurehunt/TreasureHuntRunExit.h"

#include <string>

#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

void TreasureHuntRunExit::Forfeit(TreasureHuntWindow* facade) {
    int level = facade ? facade->curLevel : 0;
    if (facade) facade->Close();
    OpenStartWindow();
    if (!TutorialDataHandler::Instance().HasTreasureHuntTutorialPass()) return;
    TreasureHuntServices::Get().HuntResult(level >= 1 && level <= 5 ? level - 1 : 11);
}

void TreasureHuntRunExit::OpenStartWindow() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<GoTreasureHuntWindow>(WindowPrefabKeyEnum::goTreasureHuntWindow,
                                                        [](GoTreasureHuntWindow* w) {
                                                            if (w) w->Init();
                                                        });
}

}  // namespace game

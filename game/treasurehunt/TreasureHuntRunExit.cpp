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
    std::string result = level >= 1 && level <= 5 ? "HuntStage" + std::to_string(level) + "Lose" : "None";
    TreasureHuntServices::Get().ReportEvent("GamePlay_" + result);
}

void TreasureHuntRunExit::OpenStartWindow() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<GoTreasureHuntWindow>(WindowPrefabKeyEnum::goTreasureHuntWindow,
                                                        [](GoTreasureHuntWindow* w) {
                                                            if (w) w->Init();
                                                        });
}

}  // namespace game

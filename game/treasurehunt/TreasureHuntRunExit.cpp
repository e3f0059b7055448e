/*
 * Leaves a lost run for the start window and reports how it ended. Forfeit works without a game
 * window too, using a fixed result.
 */
#include "game/treasurehunt/TreasureHuntRunExit.h"

#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

void TreasureHuntRunExit::Forfeit(TreasureHuntWindow* facade) {
    // Read before Close, while the window still holds the run's level.
    const int result = facade ? facade->GetCurLevelEnum(AdSpotType::GameLose) : 11;
    if (facade) facade->Close();
    OpenStartWindow();
    // The start window opens either way; only the report depends on the tutorial having been
    // passed.
    if (!TutorialDataHandler::Instance().HasTreasureHuntTutorialPass()) return;
    TreasureHuntServices::Get().HuntResult(result);
}

void TreasureHuntRunExit::OpenStartWindow() {
    // Without a window manager nothing opens.
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<GoTreasureHuntWindow>(WindowPrefabKeyEnum::goTreasureHuntWindow,
                                                        [](GoTreasureHuntWindow* w) {
                                                            if (w) w->Init();
                                                        });
}

}  // namespace game

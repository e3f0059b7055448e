/*
 * Lets the treasure hunt tutorial recognise the hunt's windows, start the game window and show the
 * free start and free revive buttons. Each call works on the window object passed in and keeps no
 * state.
 */
#include "game/startup/TutorialTreasureHuntAdapter.h"

#include "engine/core/GameObject.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"
#include "game/treasurehunt/TreasureHuntLoseWindow.h"
#include "game/treasurehunt/TreasureHuntViewAllGetAwardWindow.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

bool TutorialTreasureHuntAdapter::IsGoTreasureHuntWindow(eng::GameObject& window) {
    return window.GetComponent<GoTreasureHuntWindow>() != nullptr;
}

// Hands the action to the window and returns the button to point at. Null means the action was
// dropped, so the caller must not wait for it.
eng::Button* TutorialTreasureHuntAdapter::ShowFreeStartForTutorial(eng::GameObject& window, Action handler) {
    auto* start = window.GetComponent<GoTreasureHuntWindow>();
    // The button is tested before the action is moved away, so the window is left unchanged when
    // it has none.
    if (!start || !start->GetFreeBtnForTutorial()) return nullptr;
    start->ShowFreeBtnForTutorial(std::move(handler));
    return start->GetFreeBtnForTutorial();
}

void TutorialTreasureHuntAdapter::InitGameWindow(eng::GameObject& window) {
    if (auto* game = window.GetComponent<TreasureHuntWindow>()) game->Init();
}

bool TutorialTreasureHuntAdapter::IsLoseWindow(eng::GameObject& window) {
    return window.GetComponent<TreasureHuntLoseWindow>() != nullptr;
}

// Follows the same rule as the free start, with the lose window's own button.
eng::Button* TutorialTreasureHuntAdapter::ShowFreeReviveForTutorial(eng::GameObject& window, Action handler) {
    auto* lose = window.GetComponent<TreasureHuntLoseWindow>();
    if (!lose || !lose->freeBtn) return nullptr;
    lose->ShowFreeBtnForTutorial(std::move(handler));
    return lose->freeBtn.Get();
}

bool TutorialTreasureHuntAdapter::IsAwardOverviewWindow(eng::GameObject& window) {
    return window.GetComponent<TreasureHuntViewAllGetAwardWindow>() != nullptr;
}

}  // namespace game

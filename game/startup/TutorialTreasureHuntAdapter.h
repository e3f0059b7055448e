/*
 * Adds no fields to its interface, so each call must name the window it is about. The two button
 * methods take the tutorial's handler with the window and return the button as a plain pointer.
 */
#pragma once
#include "game/tutorial/seams/ITutorialTreasureHunt.h"

namespace game {

// The treasure hunt tutorial's view of the hunt's windows.
class TutorialTreasureHuntAdapter : public ITutorialTreasureHunt {
public:
    bool IsGoTreasureHuntWindow(eng::GameObject& window) override;
    eng::Button* ShowFreeStartForTutorial(eng::GameObject& window, Action handler) override;
    void InitGameWindow(eng::GameObject& window) override;
    bool IsLoseWindow(eng::GameObject& window) override;
    eng::Button* ShowFreeReviveForTutorial(eng::GameObject& window, Action handler) override;
    bool IsAwardOverviewWindow(eng::GameObject& window) override;
};

}  // namespace game

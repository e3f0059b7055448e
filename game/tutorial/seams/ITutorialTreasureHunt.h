#pragma once
#include <functional>

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// What the treasure hunt tutorial uses of the hunt's start, game, lose and award windows.
class ITutorialTreasureHunt {
public:
    using Action = std::function<void()>;
    virtual ~ITutorialTreasureHunt() = default;
    virtual bool IsGoTreasureHuntWindow(eng::GameObject& window) = 0;
    // The start window shows its free tutorial start instead of its other starts; the start's tap runs `handler`
    // and closes the window, spending no start. The free button; null when the window has none.
    virtual eng::Button* ShowFreeStartForTutorial(eng::GameObject& window, Action handler) = 0;
    // Starts the guided run in the opened game window.
    virtual void InitGameWindow(eng::GameObject& window) = 0;
    virtual bool IsLoseWindow(eng::GameObject& window) = 0;
    // The lose window shows its free revive; its tap runs `handler` and revives the run. Null without one.
    virtual eng::Button* ShowFreeReviveForTutorial(eng::GameObject& window, Action handler) = 0;
    virtual bool IsAwardOverviewWindow(eng::GameObject& window) = 0;
};

}  // namespace game

#pragma once

namespace game {

class TreasureHuntWindow;

// The end of a lost run: the game window closes, the start window opens, and the result is reported.
class TreasureHuntRunExit {
public:
    static void Forfeit(TreasureHuntWindow* facade);
    static void OpenStartWindow();
};

}  // namespace game

#pragma once
#include <functional>

namespace eng {
class GameObject;
}

namespace game {

// What a building's quick upgrade needs of the main page (the full-screen lock) and of the upgrade windows (the
// quick-upgrade canvas). Start-up installs them once those exist; until then the lock and the canvas's own steps
// do nothing.
class QuickUpgradeSeam {
public:
    struct Sink {
        std::function<void(float seconds)> lockFullScreen;
        std::function<void()> unlockFullScreen;
        std::function<void(eng::GameObject& canvas, int parkObjId)> initCanvas;
        std::function<void(eng::GameObject& canvas)> createButtons;
    };

    static void Install(Sink sink) { sink_ = std::move(sink); }
    static void LockFullScreen(float seconds) {
        if (sink_.lockFullScreen) sink_.lockFullScreen(seconds);
    }
    static void UnlockFullScreen() {
        if (sink_.unlockFullScreen) sink_.unlockFullScreen();
    }
    static void InitCanvas(eng::GameObject& canvas, int parkObjId) {
        if (sink_.initCanvas) sink_.initCanvas(canvas, parkObjId);
    }
    static void CreateButtons(eng::GameObject& canvas) {
        if (sink_.createButtons) sink_.createButtons(canvas);
    }

private:
    static inline Sink sink_;
};

}  // namespace game

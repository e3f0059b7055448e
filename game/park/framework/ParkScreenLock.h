#pragma once
#include <functional>

namespace game {

// The main page's full-screen input lock as the park's presentations use it; start-up installs the main page's
// own (which frees itself after the given game time). Without one, locking does nothing.
class ParkScreenLock {
public:
    struct Sink {
        std::function<void(float seconds)> lockFullScreen;
        std::function<void()> unlockFullScreen;
    };

    static void Install(Sink sink) { sink_ = std::move(sink); }
    static void LockFullScreen(float comTime) {
        if (sink_.lockFullScreen) sink_.lockFullScreen(comTime);
    }
    static void UnlockFullScreen() {
        if (sink_.unlockFullScreen) sink_.unlockFullScreen();
    }

private:
    static inline Sink sink_;
};

}  // namespace game

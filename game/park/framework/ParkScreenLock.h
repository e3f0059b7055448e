#pragma once
#include <functional>

#include "engine/core/RoutineHandle.h"

namespace game {

// The main page's full-screen input lock as the park's presentations use it. Until start-up installs the main
// page's own, a stand-in keeps the state and frees itself after the given game time, with an error line.
class ParkScreenLock {
public:
    struct Sink {
        std::function<void(float seconds)> lockFullScreen;
        std::function<void()> unlockFullScreen;
    };

    static void Install(Sink sink);
    static void LockFullScreen(float comTime);
    static void UnlockFullScreen();
    // The stand-in's state.
    static bool IsLocked();

private:
    static Sink& Installed();
    static inline bool locked_ = false;
    static inline eng::RoutineHandle release_{};
};

}  // namespace game

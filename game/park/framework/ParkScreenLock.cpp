/*
 * Passes locking and unlocking on to the installed sink, each handler checked on its own, and
 * otherwise keeps a flag that a TimeMgr delay clears if nobody unlocks in time.
 */
#include "game/park/framework/ParkScreenLock.h"

#include <string>

#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

ParkScreenLock::Sink& ParkScreenLock::Installed() {
    static Sink sink;
    return sink;
}

void ParkScreenLock::Install(Sink sink) { Installed() = std::move(sink); }

// Reports the flag kept here only; a lock taken by an installed handler does not change it.
bool ParkScreenLock::IsLocked() { return locked_; }

void ParkScreenLock::LockFullScreen(float comTime) {
    if (Installed().lockFullScreen) {
        Installed().lockFullScreen(comTime);
        return;
    }
    // Locking again restarts the wait: locked for 5 s at 0 s and again at 3 s, the flag clears at
    // 8 s. Without the stop, the first delay would clear it at 5 s.
    if (TimeMgr::instance && locked_) TimeMgr::instance->StopDelayCor(release_);
    locked_ = true;
    // With no TimeMgr there is no timed release, and the lock holds until UnlockFullScreen.
    if (!TimeMgr::instance) return;
    release_ = TimeMgr::instance->DelayDo(comTime, [comTime] {
        locked_ = false;
        LogUtil::LogErr("full-screen lock released by itself after " + std::to_string(comTime) + " s");
    });
}

void ParkScreenLock::UnlockFullScreen() {
    if (Installed().unlockFullScreen) {
        Installed().unlockFullScreen();
        return;
    }
    // Cancels the pending release, which would otherwise log its error and could end a later lock
    // early.
    if (TimeMgr::instance && locked_) TimeMgr::instance->StopDelayCor(release_);
    locked_ = false;
}

}  // namespace game

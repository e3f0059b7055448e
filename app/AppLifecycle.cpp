/*
 * Turns SDL's background and foreground events into a save and a pause notice. The event watch
 * only sets two atomic flags; Update takes each flag on the main thread and does the work there,
 * so saving does not run inside SDL's callback. Quitting saves directly, without the flags.
 */
#include "app/AppLifecycle.h"

#include <SDL.h>

#include <atomic>

#include "game/services/SdkMgr.h"
#include "game/state/handlers/MainDataHandler.h"

namespace app {
namespace {

// Set by the event watch, which SDL may call from the thread that queues the event.
std::atomic<bool> wentToBackground{false};
std::atomic<bool> cameToForeground{false};

bool IsBackground(const SDL_Event& e) {
    return e.type == SDL_APP_WILLENTERBACKGROUND ||
           (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

bool IsForeground(const SDL_Event& e) {
    return e.type == SDL_APP_DIDENTERFOREGROUND ||
           (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED);
}

int Watch(void*, SDL_Event* e) {
    if (IsBackground(*e)) wentToBackground = true;
    if (IsForeground(*e)) cameToForeground = true;
    // SDL ignores what an event watch returns.
    return 0;
}

}  // namespace

void AppLifecycle::Install() {
    SDL_AddEventWatch(&Watch, nullptr);
}

void AppLifecycle::Uninstall() {
    SDL_DelEventWatch(&Watch, nullptr);
}

void AppLifecycle::Update() {
    // The exchange reads and clears in one step, so an event that arrives during the save sets the
    // flag again for the next call.
    if (wentToBackground.exchange(false)) {
        game::MainDataHandler::SaveOnQuitOrBackground();
        game::SdkMgr::Instance().OnApplicationPause(true);
    }
    if (cameToForeground.exchange(false)) game::SdkMgr::Instance().OnApplicationPause(false);
}

void AppLifecycle::OnQuit() {
    game::MainDataHandler::SaveOnQuitOrBackground();
}

}  // namespace app

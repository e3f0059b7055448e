/*
 * Holds two process-wide atomic flags, one asking for the end of the run and one saying whether
 * the screen may sleep. The sleep choice is stored first and then passed to SDL, so a choice made
 * before video starts waits for a later ApplyScreenSleep.
 */
#include "engine/device/AppControl.h"

#include <SDL.h>

#include <atomic>

namespace eng {
namespace {
std::atomic<bool> g_quit{false};
std::atomic<bool> g_screenSleep{true};
}  // namespace

void AppControl::RequestQuit() {
    g_quit.store(true);
}
bool AppControl::IsQuitRequested() {
    return g_quit.load();
}
void AppControl::ClearQuitRequest() {
    g_quit.store(false);
}

void AppControl::SetScreenSleepEnabled(bool enabled) {
    g_screenSleep.store(enabled);
    ApplyScreenSleep();
}

bool AppControl::IsScreenSleepEnabled() {
    return g_screenSleep.load();
}

void AppControl::ApplyScreenSleep() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (g_screenSleep.load())
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace eng

#pragma once

namespace eng {

// Requests from the game to the application around it: quitting, and whether the screen may sleep.
class AppControl {
public:
    // The frame loop reads the flag and ends the run after the current frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();

    // Applied at once when SDL video is up; the window backend calls ApplyScreenSleep after creating its window.
    static void SetScreenSleepEnabled(bool enabled);
    static bool IsScreenSleepEnabled();
    static void ApplyScreenSleep();
};

}  // namespace eng

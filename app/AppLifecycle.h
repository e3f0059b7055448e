#pragma once

namespace app {

// The application's own comings and goings: a full save when it goes to the background (or its window is
// minimised) and when it quits, and the pause notice for the publisher SDK.
class AppLifecycle {
public:
    // Watches the SDL events for background, foreground, minimise and restore.
    static void Install();
    static void Uninstall();
    // On the main thread, after the events are pumped: acts on what the watch saw.
    static void Update();
    static void OnQuit();
};

}  // namespace app

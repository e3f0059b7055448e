#pragma once

namespace game {

// Whether this run may use the developer tools (the cheat window, test buttons, automatic players). Off unless
// the command line switches it on, and never in a release build.
class DevTools {
public:
    static bool Enabled();
    // False (and off) in a release build.
    static bool SetEnabled(bool enabled);
};

}  // namespace game

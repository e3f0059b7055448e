/*
 * Keeps one process-wide switch that starts off and stays off in builds with NDEBUG.
 */
#include "game/core/config/DevTools.h"

namespace game {
namespace {

bool& Flag() {
    static bool enabled = false;
    return enabled;
}

}  // namespace

bool DevTools::Enabled() {
    return Flag();
}

bool DevTools::SetEnabled(bool enabled) {
#ifdef NDEBUG
    Flag() = false;
    // Tells whether the request was met: asking for on gives false, asking for off gives true.
    return !enabled;
#else
    Flag() = enabled;
    return true;
#endif
}

}  // namespace game

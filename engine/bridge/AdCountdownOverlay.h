#pragma once
#include <string>

#include "engine/render/RenderBackend.h"

namespace eng {

// What the player sees of the ads stand-in while one of its ads is showing: the game dimmed under a panel that
// counts the ad's seconds down. Draws nothing while no ad is showing.
class AdCountdownOverlay {
public:
    // Puts the countdown among the ScreenOverlays; returns their token.
    static int Install();
    static void Draw(RenderBackend& backend);
    // "AD 3": the whole seconds left, rounded up.
    static std::string Caption(double secondsLeft);
};

}  // namespace eng

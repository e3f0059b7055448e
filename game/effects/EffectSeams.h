#pragma once
#include <memory>

#include "game/effects/IEffectMainPage.h"
#include "game/effects/IEffectPark.h"

namespace game {

// Where effects find the main page and the park; start-up wires the game's own. Until then the answers are
// neutral: no main page (world positions as they are, nothing locked or pulsed), nothing in view, no build target,
// no hot-sell point and no bidding reward.
class EffectSeams {
public:
    static IEffectMainPage& MainPage();
    static IEffectPark& Park();
    static void WireMainPage(std::shared_ptr<IEffectMainPage> mainPage);
    static void WirePark(std::shared_ptr<IEffectPark> park);
};

}  // namespace game

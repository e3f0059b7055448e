#pragma once
#include <memory>

#include "game/effects/EffectMainPageStandIn.h"
#include "game/effects/EffectParkStandIn.h"
#include "game/effects/IEffectMainPage.h"
#include "game/effects/IEffectPark.h"

namespace game {

// Where effects find the main page and the park. Until the start-up wires the real ones, stand-ins answer.
class EffectSeams {
public:
    static IEffectMainPage& MainPage();
    static IEffectPark& Park();
    static void WireMainPage(std::shared_ptr<IEffectMainPage> mainPage);
    static void WirePark(std::shared_ptr<IEffectPark> park);
    // The stand-ins in use, or null once a real side is wired.
    static EffectMainPageStandIn* MainPageStandIn();
    static EffectParkStandIn* ParkStandIn();
};

}  // namespace game

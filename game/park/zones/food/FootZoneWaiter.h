#pragma once
#include "game/park/framework/WelcomeWaiter.h"

namespace game {

// The waiter of a food shop.
class FootZoneWaiter : public WelcomeWaiter {};

}  // namespace game

#pragma once
#include "game/park/framework/WelcomeWaiter.h"

namespace game {

// The waiter at the shop's cashier.
class ShoppingWaiter : public WelcomeWaiter {};

}  // namespace game

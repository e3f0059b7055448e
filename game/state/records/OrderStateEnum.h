/*
 * Numbers an order's three states explicitly; a default Order starts at zero.
 */
#pragma once

namespace game {

enum class OrderStateEnum : int { UnComplete = 0, Complete = 1, Delete = 2 };

}  // namespace game

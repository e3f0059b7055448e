/*
 * Sorts the guest kinds into classes; a new GuestConfig starts as None.
 */
#pragma once

namespace game {

enum class GuestClassEnum : int { None = 0, Normal = 1, SchoolGuest = 2 };

}  // namespace game

#pragma once
#include "game/park/framework/Guest.h"
#include "game/park/zones/IRidingGuest.h"

namespace game {

// The riding side of a guest; null, with a warning, for a guest that cannot ride (it then stays where it is).
IRidingGuest* RidingSide(Guest* guest);

}  // namespace game

/*
 * Gets the riding interface by dynamic_cast; a null guest gives null silently, a failed cast is
 * logged.
 */
#include "game/park/zones/RidingGuest.h"

#include "game/core/util/LogUtil.h"

namespace game {

IRidingGuest* RidingSide(Guest* guest) {
    if (!guest) return nullptr;
    auto* rider = dynamic_cast<IRidingGuest*>(guest);
    if (!rider) LogUtil::LogWarn("guest " + std::to_string(guest->guestData.guestId) + " cannot ride");
    return rider;
}

}  // namespace game

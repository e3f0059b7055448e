#pragma once
#include <vector>

#include "game/core/config/GuestBehaviorEnum.h"
#include "game/core/config/GuestBubbleEnum.h"
#include "game/core/config/GuestType.h"

namespace game {

// One spawned guest: its kind, its itinerary (read live by its runner, so repairs take effect) and what rides along.
struct GuestData {
    int guestId = 0;
    std::vector<GuestBehaviorEnum> guestEventList;
    bool hasBadBehaviour = false;
    GuestType guestType = GuestType::Normal;
    GuestBubbleEnum guestBubble = GuestBubbleEnum::None;
    bool isFlag = false;

    GuestData() = default;
    explicit GuestData(int id) : guestId(id) {}
    bool isSchoolGuest() const { return guestType == GuestType::SchoolGuest; }
};

}  // namespace game

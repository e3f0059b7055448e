#pragma once

namespace game {

// The saved identity of a guest that the zones settle payments for.
struct GuestData {
    int guestId = 0;
};

}  // namespace game

#pragma once

namespace game {

// Makes the runner create the activity behaviours (food, shopping, arcade, vending, the sculpture hall, the kiddie
// area) and the misbehaviours (fall, litter, quarrel) for their itinerary entries.
struct GuestActivityBehaviours {
    static void Register();
};

}  // namespace game

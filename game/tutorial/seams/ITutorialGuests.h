#pragma once

namespace game {

// What the tutorials use of the guest generator.
class ITutorialGuests {
public:
    virtual ~ITutorialGuests() = default;
    // Automatic spawning on or off.
    virtual void SetCanGenGuest(bool canGenGuest) = 0;
};

}  // namespace game

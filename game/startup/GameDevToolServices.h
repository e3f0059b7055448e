#pragma once
#include "game/ui/dev/IDevToolServices.h"

namespace game {

// The developer tools' neighbours in the running game: the hunt, airplane and order totals, the money airplane,
// the card window, the park camera, the spawner's guests and the guest bubbles.
class GameDevToolServices : public IDevToolServices {
public:
    void AddOneToEventTotals() override;
    void StartMoneyAirplane() override;
    void OpenFunctionalCardWindow() override;
    void ScaleCamera(float offset) override;
    GuestCount CountActiveGuests() override;
    bool TapActiveGuestBubble() override;
};

}  // namespace game

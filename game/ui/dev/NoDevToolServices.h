#pragma once
#include "game/ui/dev/IDevToolServices.h"

namespace game {

// The developer tools' neighbours before start-up wires them: nothing happens.
class NoDevToolServices : public IDevToolServices {
public:
    void AddOneToEventTotals() override {}
    void StartMoneyAirplane() override {}
    void OpenFunctionalCardWindow() override {}
    void ScaleCamera(float) override {}
    GuestCount CountActiveGuests() override { return {}; }
    bool TapActiveGuestBubble() override { return false; }
};

}  // namespace game

#pragma once
#include <memory>

namespace game {

// What the developer tools need of the park, the guests and the events beside the main page; start-up installs
// the game's, and without it every request does nothing.
class IDevToolServices {
public:
    struct GuestCount {
        int inView = 0;
        int total = 0;
    };

    virtual ~IDevToolServices() = default;

    // One more of every total the park rating counts that the main page does not own: treasure-hunt runs, money
    // airplanes and finished orders.
    virtual void AddOneToEventTotals() = 0;
    // The money airplane flies now and counts as a start.
    virtual void StartMoneyAirplane() = 0;
    virtual void OpenFunctionalCardWindow() = 0;
    // The park camera's size changes by `offset` (out when positive).
    virtual void ScaleCamera(float offset) = 0;
    // The guests in the park, and how many of them the camera shows.
    virtual GuestCount CountActiveGuests() = 0;
    // Taps the guest bubble on show as a player would; false when none is.
    virtual bool TapActiveGuestBubble() = 0;

    static IDevToolServices& Get();
    static void Install(std::shared_ptr<IDevToolServices> services);
};

}  // namespace game

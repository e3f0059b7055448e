#pragma once
#include <functional>

namespace game {

// What a mascot tap asks of the guest spawner and of analytics; start-up installs them. Without one, that part
// of the tap does nothing.
class MascotServices {
public:
    struct Sink {
        // One ordinary guest into the park at once, without waiting for room at the ticket office.
        std::function<void()> clickToGenOneGuest;
        std::function<void()> manualUpdateGuestSuccess;
    };

    static void Install(Sink sink) { sink_ = std::move(sink); }
    static void ClickToGenOneGuest() { Send(sink_.clickToGenOneGuest); }
    static void ManualUpdateGuestSuccess() { Send(sink_.manualUpdateGuestSuccess); }

private:
    static void Send(const std::function<void()>& call) {
        if (call) call();
    }
    static inline Sink sink_;
};

}  // namespace game

#pragma once
#include <functional>

namespace game {

// The analytics reports of the park's coin pick-ups; start-up installs the analytics catalogue's. Without one,
// nothing is reported.
class ParkAnalytics {
public:
    struct Sink {
        std::function<void()> pickUpCoinFromLowSkiRoad;
        std::function<void()> pickUpCoinFromVendingMachine1;
    };

    static void Install(Sink sink) { sink_ = std::move(sink); }
    static void PickUpCoinFromLowSkiRoad() { Send(sink_.pickUpCoinFromLowSkiRoad); }
    static void PickUpCoinFromVendingMachine1() { Send(sink_.pickUpCoinFromVendingMachine1); }

private:
    static void Send(const std::function<void()>& report) {
        if (report) report();
    }
    static inline Sink sink_;
};

}  // namespace game

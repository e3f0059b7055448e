#pragma once
#include <functional>

namespace game {

// The analytics reports of the park's coin pick-ups. Start-up installs the analytics catalogue's; until then
// they are counted only.
class ParkAnalytics {
public:
    struct Sink {
        std::function<void()> pickUpCoinFromLowSkiRoad;
        std::function<void()> pickUpCoinFromVendingMachine1;
    };

    static void Install(Sink sink) { sink_ = std::move(sink); }
    static void PickUpCoinFromLowSkiRoad() { Send(sink_.pickUpCoinFromLowSkiRoad); }
    static void PickUpCoinFromVendingMachine1() { Send(sink_.pickUpCoinFromVendingMachine1); }
    static int SentCount() { return sent_; }

private:
    static void Send(const std::function<void()>& report) {
        ++sent_;
        if (report) report();
    }
    static inline Sink sink_;
    static inline int sent_ = 0;
};

}  // namespace game

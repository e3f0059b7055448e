#pragma once
#include <functional>

namespace game {

// The milestone reports the player's progress sends to the publisher's SDK. The SDK bridge sits above the state
// layer, so start-up installs where the reports go; until then they go nowhere.
class SdkReports {
public:
    struct Sink {
        std::function<void()> userDataWhenUpgrade;
        std::function<void(int day)> retained;
    };

    static void Install(Sink sink);
    static void ReportUserDataWhenUpgrade();
    static void ReportRetained(int day);
};

}  // namespace game

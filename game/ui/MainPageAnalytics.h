#pragma once
#include <functional>

namespace game {

// The analytics events of the main page's taps. The analytics catalogue sits beside the main page, so start-up
// installs where the events go; until then they go nowhere.
class MainPageAnalytics {
public:
    using Report = std::function<void()>;
    struct Sink {
        Report openOrderSystemWindow;
        Report mainPageResidentAdButtonClicked;
        Report clickAirplaneStartEventBubble;
        Report clickPublicityStartEventBubble;
    };

    static void Install(Sink sink);
    static void OpenOrderSystemWindow() { Send(&Sink::openOrderSystemWindow); }
    static void MainPageResidentAdButtonClicked() { Send(&Sink::mainPageResidentAdButtonClicked); }
    static void ClickAirplaneStartEventBubble() { Send(&Sink::clickAirplaneStartEventBubble); }
    static void ClickPublicityStartEventBubble() { Send(&Sink::clickPublicityStartEventBubble); }

private:
    static void Send(Report Sink::*which);
};

}  // namespace game

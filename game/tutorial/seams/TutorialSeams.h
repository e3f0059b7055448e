#pragma once
#include <memory>

#include "game/tutorial/seams/ITutorialMainPage.h"
#include "game/tutorial/seams/ITutorialReports.h"

namespace game {

// The neighbours the tutorial manager and its overlay reach through interfaces; start-up installs the adapters
// over the real classes, tests install recording fakes. Until then (and after a reset) stand-ins answer.
class TutorialSeams {
public:
    static ITutorialReports& Reports();
    static ITutorialMainPage& MainPage();
    static void InstallReports(std::shared_ptr<ITutorialReports> reports);
    static void InstallMainPage(std::shared_ptr<ITutorialMainPage> mainPage);
};

}  // namespace game

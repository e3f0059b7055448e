#include "game/tutorial/seams/TutorialSeams.h"

#include "engine/core/Singleton.h"
#include "game/tutorial/seams/TutorialMainPageStandIn.h"
#include "game/tutorial/seams/TutorialReportsStandIn.h"

namespace game {
namespace {

struct Slots {
    std::shared_ptr<ITutorialReports> reports = std::make_shared<TutorialReportsStandIn>();
    std::shared_ptr<ITutorialMainPage> mainPage = std::make_shared<TutorialMainPageStandIn>();
};

Slots& Current() { return eng::SingletonInstance<Slots>(); }

}  // namespace

ITutorialReports& TutorialSeams::Reports() { return *Current().reports; }
ITutorialMainPage& TutorialSeams::MainPage() { return *Current().mainPage; }

// Replacing the pointer can destroy the previous object, so a reference obtained from Reports
// earlier must not be kept across this call.
void TutorialSeams::InstallReports(std::shared_ptr<ITutorialReports> reports) {
    Current().reports = reports ? std::move(reports) : std::make_shared<TutorialReportsStandIn>();
}

void TutorialSeams::InstallMainPage(std::shared_ptr<ITutorialMainPage> mainPage) {
    Current().mainPage = mainPage ? std::move(mainPage) : std::make_shared<TutorialMainPageStandIn>();
}

}  // namespace game

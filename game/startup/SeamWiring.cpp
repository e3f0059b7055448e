#include "game/startup/SeamWiring.h"

#include "game/services/SdkMgr.h"
#include "game/startup/GameTreasureHuntServices.h"
#include "game/state/handlers/SdkReports.h"
#include "game/treasurehunt/TreasureHuntServices.h"

namespace game {

void WireSeams() {
    SdkReports::Install({
        [] { SdkMgr::Instance().ReportUserDataWhenUpgrade(); },
        [](int day) { SdkMgr::Instance().VemraSdkReportRetained(day); },
    });
    TreasureHuntServices::Install(std::make_shared<GameTreasureHuntServices>());
}

}  // namespace game

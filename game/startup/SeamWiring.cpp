#include "game/startup/SeamWiring.h"

#include "game/services/SdkMgr.h"
#include "game/state/handlers/SdkReports.h"

namespace game {

void WireSeams() {
    SdkReports::Install({
        [] { SdkMgr::Instance().ReportUserDataWhenUpgrade(); },
        [](int day) { SdkMgr::Instance().VemraSdkReportRetained(day); },
    });
}

}  // namespace game

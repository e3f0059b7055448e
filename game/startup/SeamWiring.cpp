#include "game/startup/SeamWiring.h"

#include "game/features/events/GetPraiseByAdMgr.h"
#include "game/features/events/ResidentAdMgr.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/services/SdkMgr.h"
#include "game/startup/GameTreasureHuntServices.h"
#include "game/state/handlers/SdkReports.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/ui/MainPageAnalytics.h"
#include "game/ui/ResidentAdButton.h"
#include "game/ui/SchoolGuestBubble.h"
#include "game/ui/StarBubble.h"

namespace game {

void WireSeams() {
    SdkReports::Install({
        [] { SdkMgr::Instance().ReportUserDataWhenUpgrade(); },
        [](int day) { SdkMgr::Instance().VemraSdkReportRetained(day); },
    });
    TreasureHuntServices::Install(std::make_shared<GameTreasureHuntServices>());
    MainPageAnalytics::Install({
        [] { AnalysisMgr::Instance().OpenOrderSystemWindow(); },
        [] { AnalysisMgr::Instance().MainPageResidentAdButtonClicked(); },
        [] { AnalysisMgr::Instance().ClickAirplaneStartEventBubble(); },
        [] { AnalysisMgr::Instance().ClickPublicityStartEventBubble(); },
    });
    // The park events' managers set up their main-page button and bubbles.
    ResidentAdMgr::initBubble = [] {
        if (ResidentAdButton::instance) ResidentAdButton::instance->Init();
    };
    GetPraiseByAdMgr::initBubble = [] {
        if (StarBubble::instance) StarBubble::instance->Init();
    };
    SchoolGuestMgr::initBubble = [] {
        if (SchoolGuestBubble::instance) SchoolGuestBubble::instance->Init();
    };
}

}  // namespace game

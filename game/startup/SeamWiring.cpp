/*
 * Fills the installation points of the effects, park, guest, tutorial and UI code with concrete
 * adapters and small callbacks. Adapters are handed over as shared pointers, while the callbacks
 * capture nothing and fetch their manager when they run. Wiring can therefore come before the
 * scene's managers exist, and a replaced manager is picked up by the next call. Where a manager is
 * reached through an instance pointer, a null pointer turns the call into a no-op or a null
 * result.
 */
#include "game/startup/SeamWiring.h"

#include <memory>

#include "game/features/events/HotSellMgr.h"
#include "game/features/events/PublicityBubbleMgr.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/features/orders/collections/GuestBurst.h"
#include "game/guests/GuestGenMgr.h"
#include "game/effects/EffectSeams.h"
#include "game/guests/leisure/GuestActivityBehaviours.h"
#include "game/park/camera/IQuickUpdateCanvas.h"
#include "game/park/framework/ParkAnalytics.h"
#include "game/park/framework/ParkScreenLock.h"
#include "game/park/zones/mailbox/MailBoxServices.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/park/zones/mascot/MascotServices.h"
#include "game/services/AnalysisMgr.h"
#include "game/services/SdkMgr.h"
#include "game/startup/GameDevToolServices.h"
#include "game/startup/GameTreasureHuntServices.h"
#include "game/startup/GameGuestBurst.h"
#include "game/startup/GameMainPageQueries.h"
#include "game/startup/MainPageEffectSeam.h"
#include "game/startup/MainPageEffects.h"
#include "game/startup/MainTaskGoTos.h"
#include "game/startup/ParkEffectSeam.h"
#include "game/startup/ParkEventServicesWiring.h"
#include "game/startup/QuickUpdateCanvasAdapter.h"
#include "game/startup/TutorialSeamAdapters.h"
#include "game/startup/UpgradeParkAdapter.h"
#include "game/startup/ZoneEffects.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/zones/ParkHotSell.h"
#include "game/state/handlers/SdkReports.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/GameUI.h"
#include "game/ui/IMainPageEffects.h"
#include "game/ui/IMainPageQueries.h"
#include "game/ui/MainPageAnalytics.h"
#include "game/ui/PraiseAndProfitStateMgr.h"
#include "game/ui/mascot/MascotWindowClock.h"
#include "game/ui/dev/IDevToolServices.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "game/ui/upgrade/IUpgradePark.h"
#include "game/ui/upgrade/UpgradeOpeners.h"

namespace game {

// Installing is unconditional; conditions are tested inside the callbacks when they are called.
// GuestBadBehaviourMgr, at the end, is fetched during the wiring itself, and its handler passes on
// the x and y of the guest's position alone.
void WireSeams() {
    EffectSeams::WireMainPage(std::make_shared<MainPageEffectSeam>());
    EffectSeams::WirePark(std::make_shared<ParkEffectSeam>());
    ParkEffects::Set(std::make_shared<ZoneEffects>());
    IMainPageEffects::Install(std::make_shared<MainPageEffects>());
    IUpgradePark::Install(std::make_shared<UpgradeParkAdapter>());
    IQuickUpdateCanvas::Install(std::make_shared<QuickUpdateCanvasAdapter>());
    MainTaskGoTos::Install();
    WireTutorialSeams();
    // The two callbacks are matched by position: the first takes nothing, the second receives the
    // day and passes it on unchanged.
    SdkReports::Install({
        [] { SdkMgr::Instance().ReportUserDataWhenUpgrade(); },
        [](int day) { SdkMgr::Instance().VemraSdkReportRetained(day); },
    });
    TreasureHuntServices::Install(std::make_shared<GameTreasureHuntServices>());
    IMainPageQueries::Install(std::make_shared<GameMainPageQueries>());
    IDevToolServices::Install(std::make_shared<GameDevToolServices>());
    // The maker returns null while there is no TutorialMgr, so whoever asks for a finger has to
    // accept getting none.
    UpgradeOpeners::SetFingerMaker([]() -> MainTaskFinger* {
        return TutorialMgr::instance ? TutorialMgr::instance->ShowMainTaskFinger<MainTaskFinger>() : nullptr;
    });
    // Four callbacks of the same shape, told apart by position alone: order window, resident ad
    // button, airplane bubble, publicity bubble. Swapping two would still compile but report the
    // wrong click.
    MainPageAnalytics::Install({
        [] { AnalysisMgr::Instance().OpenOrderSystemWindow(); },
        [] { AnalysisMgr::Instance().MainPageResidentAdButtonClicked(); },
        [] { AnalysisMgr::Instance().ClickAirplaneStartEventBubble(); },
        [] { AnalysisMgr::Instance().ClickPublicityStartEventBubble(); },
    });
    // The park's presentations lock the main page; its stored coins report their pick-ups.
    ParkScreenLock::Install({
        [](float seconds) {
            // The UI is looked up at the moment of the lock, so a presentation that runs while no
            // GameUI exists goes on without locking.
            if (GameUI::instance) GameUI::instance->LockFullScreen(seconds);
        },
        [] {
            // Tested again here, since GameUI may have gone between the lock and the unlock.
            if (GameUI::instance) GameUI::instance->UnlockFullScreen();
        },
    });
    // The park's machinery runs faster while a hot sell runs.
    ParkHotSell::Install([] { return HotSellMgr::Instance().isInHotSell; });
    // Bound by position as well: the low ski road first, the vending machine second.
    ParkAnalytics::Install({
        [] { AnalysisMgr::Instance().PickUpCoinFromLowSkiRoad(); },
        [] { AnalysisMgr::Instance().PickUpCoinFromVendingMachine1(); },
    });
    // A mascot tap's guest and report; a guest card's burst; a mailbox collection's presentation and report.
    MascotServices::Install({
        [] {
            // Without a guest generator the tap brings no guest; the report below is a separate
            // callback and does not depend on this one.
            if (GuestGenMgr::instance) GuestGenMgr::instance->ClickToGenOneGuest();
        },
        [] { AnalysisMgr::Instance().ManualUpdateGuestSuccess(); },
    });
    // The removal callback names no text, so which one to drop is left to DeviceMascot.
    MascotWindowClock::Install({
        [](eng::Text* text) {
            if (DeviceMascot::instance) DeviceMascot::instance->AddWindowTimeTxt(text);
        },
        [] {
            if (DeviceMascot::instance) DeviceMascot::instance->RemoveWindowTimeText();
        },
    });
    GuestBurst::Install(std::make_shared<GameGuestBurst>());
    MailBoxServices::Install({
        [](bool isShowWindow, eng::Vector3 origin) {
            // The flag and the origin go through untouched. Without the state manager the effect
            // is skipped, while the pick-up report stays independent of it.
            if (PraiseAndProfitStateMgr::instance)
                PraiseAndProfitStateMgr::instance->ShowPraiseValueRiseEffect(isShowWindow, origin);
        },
        [] { AnalysisMgr::Instance().PickUpPraiseValueFromMailBox(); },
    });
    // The park events reach the ads, analytics, park, camera, main page and effects through one service.
    ParkEventServicesWiring::Install();
    GuestActivityBehaviours::Register();
    // A misbehaviour helped early earns a publicity bubble where its guest stands.
    GuestBadBehaviourMgr::Instance().SetPublicityHandler(
        [](eng::Vector3 at) { PublicityBubbleMgr::Instance().ClickPublicityBubble({at.x, at.y}); });
}

}  // namespace game

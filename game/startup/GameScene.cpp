/*
 * Starts the park once its scene is open. Awake gives MainMgr its chance to initialise and
 * publishes the scene instance; Start then initialises the managers, runs the template and asset
 * preloads, starts the music, sets up the guest bubbles, launches the action queue and reports the
 * entry to the SDK. Each of these is a plain call made in sequence, so the order of the lines is
 * the start-up order, and moving one changes what is ready for those after it. Steps are logged
 * before they run.
 */
#include "game/startup/GameScene.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/audio/AudioMgr.h"
#include "game/startup/MainMgr.h"
#include "game/startup/ParkAssetPreload.h"
#include "game/startup/ParkTemplatePreload.h"
#include "game/startup/StartUpActionQueue.h"
#include "game/startup/StartUpLog.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/GetPraiseByAdMgr.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/PublicityBubbleMgr.h"
#include "game/features/events/ResidentAdMgr.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/OrderSystemMgr.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/guests/GuestBehaviourMgr.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/GuestGiveTipsUnlockMgr.h"
#include "game/guests/PathFindingStorageMgr.h"
#include "game/park/camera/BuildingQuickUpgradeMgr.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/input/InputHandlerMgr.h"
#include "game/park/scene/GuestGridOptimize.h"
#include "game/park/scene/SortingOrderMgr.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/park/zones/mailbox/DeviceMailBox.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"
#include "game/park/zones/vending/VendingMachineMgr.h"
#include "game/services/SdkMgr.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "game/treasurehunt/TreasureHuntMgr.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/EvaluationSystemMgr.h"
#include "game/ui/GameUI.h"
#include "game/ui/PraiseAndProfitStateMgr.h"
#include "game/ui/QuickUpgradeBtn.h"
#include "game/ui/RedPointMgr.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "game/ui/TopBar.h"

namespace game {
namespace {

// Written before the work begins, so when start-up stops halfway the last step in the log names
// the manager that was being initialised. "TopBar" is logged as "TopBar.Init".
void Step(const char* name) {
    StartUpLog::Step(std::string(name) + ".Init");
}

// For managers reached through Instance(), which gives a reference and so leaves no missing case
// to handle. InitSceneMgr is for those that exist only as an instance pointer, which can be null.
template <class T>
void InitPlain(const char* name) {
    Step(name);
    T::Instance().Init();
}

// A scene manager that is missing is named in an error line and skipped; the others still start.
template <class T>
void InitSceneMgr(const char* name) {
    Step(name);
    if (T* mgr = T::instance)
        mgr->Init();
    else
        eng::Log::Error(std::string("start-up: no ") + name + " in scene Game");
}

}  // namespace

void GameScene::Awake() {
    MainMgr::TryInit();
    instance = this;
}

void GameScene::OnDestroy() {
    // Clears the pointer only if it still points here, so that a scene destroyed late does not
    // wipe out the instance of one that has since taken its place.
    if (instance == this) instance = nullptr;
}

void GameScene::Start() {
    InitManagers();
    ParkTemplatePreload::Run();
    ParkAssetPreload::Run();
    PlayMusic();
    // Kept out of InitManagers, so this one starts only after the other managers, both preloads
    // and the music.
    InitPlain<GuestBubbleMgr>("GuestBubbleMgr");
    StartActionQueue();
    StartUpLog::Step("SdkMgr.VemraSdkReportEnterGame");
    SdkMgr::Instance().VemraSdkReportEnterGame();
}

// The order is fixed by hand and nothing here checks it. A new manager belongs after those its
// Init relies on, and the helper must suit how it is reached: InitPlain for Instance(),
// InitSceneMgr for an instance pointer.
void GameScene::InitManagers() {
    InitPlain<GamePropertyMgr>("GamePropertyMgr");
    InitPlain<GuestBehaviourMgr>("GuestBehaviourMgr");
    InitSceneMgr<GuestGenMgr>("GuestGenMgr");
    InitSceneMgr<MainZoneMgr>("MainZoneMgr");
    InitSceneMgr<GameUI>("GameUI");
    InitSceneMgr<SortingOrderMgr>("SortingOrderMgr");
    // Init is static and takes this scene's game object, so neither helper fits and the step is
    // logged by hand; GuestGridOptimize below is the same.
    Step("InputHandlerMgr");
    InputHandlerMgr::Init(gameObject());
    InitSceneMgr<SkiLowZoneMgr>("SkiLowZoneMgr");
    InitSceneMgr<SkiHighZoneMgr>("SkiHighZoneMgr");
    InitSceneMgr<SnowSculptureZoneMgr>("SnowSculptureZoneMgr");
    InitSceneMgr<PlaySnowZoneMgr>("PlaySnowZoneMgr");
    InitSceneMgr<DeviceMascot>("DeviceMascot");
    InitSceneMgr<VendingMachineMgr>("VendingMachineMgr");
    InitSceneMgr<DeviceMailBox>("DeviceMailBox");
    InitPlain<MainPageOccupyMgr>("MainPageOccupyMgr");
    InitPlain<GuestGiveTipsUnlockMgr>("GuestGiveTipsUnlockMgr");
    InitPlain<BuildingQuickUpgradeMgr>("BuildingQuickUpgradeMgr");
    InitSceneMgr<CameraFocusMgr>("CameraFocusMgr");
    InitSceneMgr<TopBar>("TopBar");
    InitPlain<GuestBadBehaviourMgr>("GuestBadBehaviourMgr");
    InitSceneMgr<TutorialMgr>("TutorialMgr");
    InitPlain<AirplaneBubbleMgr>("AirplaneBubbleMgr");
    InitPlain<PublicityBubbleMgr>("PublicityBubbleMgr");
    InitSceneMgr<QuickUpgradeBtn>("QuickUpgradeBtn");
    InitPlain<RedPointMgr>("RedPointMgr");
    InitPlain<GetPraiseByAdMgr>("GetPraiseByAdMgr");
    InitSceneMgr<ResidentAdMgr>("ResidentAdMgr");
    InitSceneMgr<MaterialGatherMgr>("MaterialGatherMgr");
    InitSceneMgr<OrderSystemMgr>("OrderSystemMgr");
    InitSceneMgr<RightBottomButtonMgr>("RightBottomButtonMgr");
    InitPlain<SchoolGuestMgr>("SchoolGuestMgr");
    InitPlain<HotSellMgr>("HotSellMgr");
    InitPlain<TreasureHuntMgr>("TreasureHuntMgr");
    Step("GuestGridOptimize");
    GuestGridOptimize::Init(gameObject());
    InitSceneMgr<PraiseAndProfitStateMgr>("PraiseAndProfitStateMgr");
    InitPlain<EvaluationSystemMgr>("EvaluationSystemMgr");
    InitPlain<PathFindingStorageMgr>("PathFindingStorageMgr");
}

// The first login gets the plot music, later ones the common track. The choice is logged before
// the audio manager is tested, so the log line alone does not prove that music is playing.
void GameScene::PlayMusic() {
    const bool firstRun = UserDataHandler::Instance().IsFirstLogin();
    StartUpLog::Step(firstRun ? "AudioMgr.PlayBgm(Plot)" : "AudioMgr.PlayBgm(Common)");
    AudioMgr* audio = AudioMgr::Instance();
    if (!audio) return;
    if (firstRun)
        audio->PlayBgm(BgmEnum::Plot, false, false);
    else
        audio->PlayBgm(BgmEnum::Common, true, false);
}

void GameScene::StartActionQueue() {
    StartUpLog::Step("StartActionQueue");
    // Stored in the member before it starts, so the queue already has an owner when its first step
    // runs. A second call replaces the queue, and the scene then no longer keeps the earlier one.
    actionQueue_ = StartUpActionQueue::Create();
    actionQueue_->QueueStart();
}

}  // namespace game

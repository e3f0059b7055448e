/*
 * Runs the boot from the first frame to the hand-over to scene "Game". Awake sets engine-wide
 * switches, Start asks for the start-up assets, and their callback brings the services up one
 * after another. The scene load then starts with activation held, and the SDK wait ends in
 * EnterGame, which releases it. The static asy links these last two steps: PreloadGameScene fills
 * it and EnterGame reads it. Each step is logged just before it runs, so the last logged step
 * shows where a stalled boot stopped.
 */
#include "game/startup/MainMgr.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/AppControl.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/net/HttpUtil.h"
#include "game/features/events/BubbleEventsFeature.h"
#include "game/features/orders/OrdersFeature.h"
#include "game/startup/BubbleEventsWiring.h"
#include "game/startup/OrdersServicesWiring.h"
#include "game/startup/StartUpLog.h"
#include "game/startup/StartUpSettings.h"
#include "game/services/AnalysisMgr.h"
#include "game/services/ApmAgentMgr.h"
#include "game/services/SdkMgr.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/treasurehunt/TreasureHuntStartUp.h"
#include "game/features/orders/collections/CollectionsFeature.h"

namespace game {

void MainMgr::TryInit() {
    // Awake sets instance, so once a boot component is awake further calls do nothing.
    if (instance) return;
    eng::SceneManager::LoadScene(kInitScene);
}

void MainMgr::Awake() {
    instance = this;
    eng::Time::targetFrameRate = kTargetFrameRate;
    eng::Log::SetOutputEnabled(false);
    gameObject().SetKeepAcrossLoads(true);
    eng::AppControl::SetScreenSleepEnabled(false);
    StartUpSettings::Apply();
}

void MainMgr::OnDestroy() {
    // Clears the pointer only if it still names this object; if a later Awake has replaced it,
    // destroying the older component must not unregister the newer one.
    if (instance == this) instance = nullptr;
}

void MainMgr::Start() {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        eng::Log::Error("start-up: no GameAssetsMgr in scene Init");
        return;
    }
    StartUpLog::Step("GameAssetsMgr.LoadGameSceneAsset");
    // The load may finish after this component is destroyed, so the callback holds a Ref and goes
    // on only if it still resolves.
    eng::Ref<MainMgr> self(this);
    assets->LoadGameSceneAsset([self] {
        if (MainMgr* mgr = self.Get()) mgr->OnStartUpAssetsLoaded();
    });
}

void MainMgr::OnStartUpAssetsLoaded() {
    StartUpLog::Step("Time.timeScale = 1");
    eng::Time::timeScale = 1;
    StartUpLog::Step("SdkMgr.PreInit");
    SdkMgr::Instance().PreInit();
    StartUpLog::Step("HttpUtil.Init");
    HttpUtil::Init(gameObject());
    StartUpLog::Step("MainConfigMgr.Init");
    MainConfigMgr::Init();
    BubbleEventsFeature::Install();
    BubbleEventsWiring::Install();
    OrdersFeature::Install();
    OrdersServicesWiring::Install();
    TreasureHuntStartUp::AddParkRecordUser();
    CollectionsFeature::Install();
    StartUpLog::Step("MainDataHandler.Init");
    MainDataHandler::Instance().Init();
    StartUpLog::Step("LocalizationMgr.Init");
    LocalizationMgr::Instance().Init(StartUpSettings::AssetsRoot(), UserDataHandler::Instance().GetCurLanguage());
    StartUpLog::Step("AudioMgr.Init");
    // A missing AudioMgr is logged and the boot carries on without it, whereas a missing
    // GameAssetsMgr in Start ends the boot.
    if (AudioMgr* audio = AudioMgr::Instance())
        audio->Init();
    else
        eng::Log::Error("start-up: no AudioMgr in scene Init");
    StartUpLog::Step("SdkMgr.CommonInit");
    SdkMgr::Instance().CommonInit(&transform());
    StartUpLog::Step("ApmAgentMgr.Init");
    ApmAgentMgr::Init();
    // A returning player goes straight to the scene load. On a first login the same call waits for
    // the plot preload; the template it delivers is not looked at here, because the preload serves
    // only to have it loaded early.
    if (!UserDataHandler::Instance().IsFirstLogin()) {
        LoadGameScene();
        return;
    }
    StartUpLog::Step("GameAssetsMgr.PreLoadPlot");
    eng::Ref<MainMgr> self(this);
    GameAssetsMgr::Instance()->PreLoadPlot([self](GameAssetsMgr::TemplatePtr) {
        eng::Log::Info("预加载剧情");
        if (MainMgr* mgr = self.Get()) mgr->LoadGameScene();
    });
}

void MainMgr::LoadGameScene() {
    // The load must be started first: GoGame may lead to EnterGame, which releases whatever asy
    // holds at that moment. With the order swapped, an early ready signal would find no load, and
    // the one started afterwards would stay held.
    PreloadGameScene();
    GoGame();
}

void MainMgr::PreloadGameScene() {
    StartUpLog::Step("PreloadGameScene");
    asy = eng::SceneManager::LoadSceneAsync(kGameScene);
    if (!asy) return;
    asy->allowSceneActivation = false;
    asy->completed.Add(eng::Delegate<eng::AsyncOperation&>::Method(this, &MainMgr::OnGameSceneLoadComplete));
}

void MainMgr::OnGameSceneLoadComplete(eng::AsyncOperation& operation) {
    StartUpLog::Step("SdkMgr.VemraSdkReportLoadComplete");
    SdkMgr::Instance().VemraSdkReportLoadComplete();
    operation.completed.Remove(eng::Delegate<eng::AsyncOperation&>::Method(this, &MainMgr::OnGameSceneLoadComplete));
}

void MainMgr::GoGame() {
    StartUpLog::Step("SdkMgr.InitSdkWhenGameIsReady");
    SdkMgr::Instance().InitSdkWhenGameIsReady();
    StartUpLog::Step("SdkMgr.GameInitCompleteAndWaitingNativeSdkInitComplete");
    // EnterGame is static, so it is passed without an object and reaches the held load through the
    // static asy.
    SdkMgr::Instance().GameInitCompleteAndWaitingNativeSdkInitComplete(&MainMgr::EnterGame);
}

void MainMgr::EnterGame() {
    StartUpLog::Step("AnalysisMgr.LogPlotEvent(0)");
    AnalysisMgr::Instance().LogPlotEvent(0);
    StartUpLog::Step("SdkMgr.ReportUserDataWhenEnterGame");
    SdkMgr::Instance().ReportUserDataWhenEnterGame();
    StartUpLog::Step("allowSceneActivation");
    if (asy) asy->allowSceneActivation = true;
}

}  // namespace game

/*
 * Builds the queue of start-up steps and holds the steps themselves. A step receives a Next
 * continuation and the queue moves on when that is called, so a step can hand it to a tutorial or
 * to a window's removal event and finish many frames later. The story and the camera move are
 * started without Next, so the queue does not wait for them. The steps are static and keep no
 * state of their own, looking managers up when they need them.
 */
#include "game/startup/StartUpActionQueue.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/audio/AudioMgr.h"
#include "game/startup/StartUpLog.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/rules/OfflineProfitDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/OfflineProfitWindow.h"
#include "game/ui/Plot.h"

namespace game {

// Steps run in the order they are added, so a new one belongs where its turn should come.
std::shared_ptr<ActionQueue> StartUpActionQueue::Create() {
    auto queue = ActionQueue::Create();
    queue->AddAction(&StartUpActionQueue::IntroStoryAndFirstTutorial);
    queue->AddAction(&StartUpActionQueue::PendingFeatureTutorial);
    queue->AddAction(&StartUpActionQueue::OfflineProfit);
    return queue;
}

void StartUpActionQueue::IntroStoryAndFirstTutorial(ActionQueue::Next next) {
    StartUpLog::Step("action queue: intro story and first tutorial");
    if (UserDataHandler::Instance().IsFirstLogin()) {
        PlayStory();
        if (TimeMgr* time = TimeMgr::instance) time->NextFrameDo(&StartUpActionQueue::PlaceCameraOnLastSpawnPoint);
    }
    // Next is moved into the tutorial manager, which from here on decides when the queue
    // continues.
    if (TutorialMgr* tutorial = TutorialMgr::instance)
        tutorial->TryStartNewerTutorial(std::move(next));
    else
        eng::Log::Error("start-up: no TutorialMgr in scene Game");
}

void StartUpActionQueue::PlayStory() {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) return;
    assets->LoadPlot([](GameAssetsMgr::TemplatePtr prefab) {
        eng::GameObject* story = prefab ? eng::TemplateInstantiator::Instantiate(*prefab) : nullptr;
        Plot* plot = story ? story->GetComponent<Plot>() : nullptr;
        if (!plot) return;
        // The common music starts from the callback given to Init, not when the story is loaded.
        plot->Init([] {
            if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBgm(BgmEnum::Common, true, true);
        });
    });
}

void StartUpActionQueue::PlaceCameraOnLastSpawnPoint() {
    GuestGenMgr* spawner = GuestGenMgr::instance;
    InputTargetCamera* camera = InputTargetCamera::instance;
    // The emptiness test has to come before back(), which is undefined on an empty list.
    if (!spawner || !camera || spawner->bornNodeList.empty()) return;
    if (PathFindingNode* node = spawner->bornNodeList.back().Get()) camera->SetPos(node->transform().position());
}

void StartUpActionQueue::PendingFeatureTutorial(ActionQueue::Next next) {
    StartUpLog::Step("action queue: pending feature tutorial");
    if (TutorialMgr* tutorial = TutorialMgr::instance)
        tutorial->TryContinueTutorial(std::move(next));
    else
        eng::Log::Error("start-up: no TutorialMgr in scene Game");
}

void StartUpActionQueue::OfflineProfit(ActionQueue::Next next) {
    StartUpLog::Step("action queue: offline profit");
    // With nothing to show, the queue continues within this same call.
    if (!OfflineProfitDataHandler::Instance().IsShowWindow()) {
        next();
        return;
    }
    WindowMgr* windows = WindowMgr::instance;
    if (!windows) {
        eng::Log::Error("start-up: no WindowMgr for the offline-profit window");
        next();
        return;
    }
    windows->ShowAsync<OfflineProfitWindow>(
        WindowPrefabKeyEnum::offlineProfitWindow,
        [next](OfflineProfitWindow* window) {
            if (!window) return;
            window->Init();
            // Next hangs on the window's removal, not its opening, so the queue holds while the
            // window is up. Both lambdas keep their own copy because they can run after
            // OfflineProfit has returned.
            window->onWindowRemove.AddListener(
                eng::Delegate<WindowBase*>::Lambda(window, "startUpQueue", [next](WindowBase*) { next(); }));
        },
        false, false, nullptr, true);
}

}  // namespace game

/*
 * Plays a treasure hunt without a display, by touches at the screen points of the game's own
 * buttons and tiles. Open loads the state and builds the scene and has to come before any tap,
 * because the taps need its camera. StartFreeRun then goes through the start window to a playable
 * board, and the tile finders pick the next tile by what it holds. Time moves only when a helper
 * runs frames, so each wait is a loop over frames with a limit. What the game reports or asks of
 * its services is recorded in the shared services object, where tests count it.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/data/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/startup/GameTypes.h"
#include "game/core/windows/GameToast.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/services/HuntResultEnum.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"
#include "game/treasurehunt/TreasureHuntAwardList.h"
#include "game/treasurehunt/TreasureHuntChessItem.h"
#include "game/treasurehunt/TreasureHuntLoseWindow.h"
#include "game/treasurehunt/TreasureHuntPlate.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "treasurehunt/TreasureHuntServicesStandIn.h"
#include "game/treasurehunt/TreasureHuntWindow.h"
#include "treasurehunt/HuntTestSupport.h"

namespace hunt_test {

// The stand-in services with every analytics event and ad request written down; ads answer as `adsWatched` says.
class RecordingServices : public game::TreasureHuntServicesStandIn {
public:
    // In the order of the calls, with repeats kept, so a test can tell an event sent once from one
    // sent twice.
    std::vector<std::string> events;
    int adRequests = 0;
    bool adsWatched = true;

    void OpenHuntWindow() override { events.push_back("GamePlay_OpenHuntWindow"); }
    void UseHuntCardTimes() override { events.push_back("GamePlay_UseHuntCardTimes"); }
    void CompleteHuntTimes(int times) override { events.push_back("GamePlay_CompleteHuntTimes_" + std::to_string(times)); }
    // The number is turned into its enum name, so a test counts readable events such as
    // GamePlay_HuntStage1Lose.
    void HuntResult(int result) override {
        events.push_back("GamePlay_" + game::HuntResultName(static_cast<game::HuntResultEnum>(result)));
    }
    void HuntGoButtonShow() override { events.push_back("Ad_HuntGoButtonShow"); }
    void HuntGoButtonClicked() override { events.push_back("Ad_HuntGoButtonClicked"); }
    void HuntReviveButtonShow() override { events.push_back("Ad_HuntReviveButtonShow"); }
    void HuntReviveButtonClicked() override { events.push_back("Ad_HuntReviveButtonClicked"); }
    void WatchRewardAd(int, Action success, Action fail) override {
        ++adRequests;
        // The answer is fixed when the ad is requested; changing adsWatched afterwards affects the
        // next request only.
        bool watched = adsWatched;
        // The answer is posted to the timer service instead of being called here, so the request
        // returns first. Tests use that gap to tap again or to change the day's count while the ad
        // is still pending.
        game::TimeMgr::HandleInMainThread([watched, success, fail] { (watched ? success : fail)(); });
    }
    // Whole names only: a name that merely begins with the text is not counted.
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
};

// The fixture park with the shipped window templates on a 750x1334 headless screen: the park camera, a canvas
// with the window manager, the event system and the asset loader. Taps go through the event system at the
// screen point of the element tapped.
class HuntRunTest : public HuntTest {
protected:
    void SetUp() override {
        // The base comes first because it starts the engine and loads the tables. State and scene
        // are left to Open, so a test can choose the zone and the language.
        HuntTest::SetUp();
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        services = std::make_shared<RecordingServices>();
        // Installed before any window exists, so the first events of a run are recorded too.
        game::TreasureHuntServices::Install(services);
    }

    // The state, the unlocked hunt with the sculpture zone open (unless told otherwise), and the scene.
    void Open(bool sculptureZone = true, game::LanguageEnum language = game::LanguageEnum::en) {
        Start();
        if (sculptureZone) OpenSculptureZone();
        // Written straight into the park's storage, so the unlock's own conditions play no part.
        // Start has to run earlier, as it loads the state that is changed here.
        Park().isUnlockTreasureHunt = true;
        game::TutorialDataHandler::Instance().storage.passedTutorialKeyList.push_back("treasureHunt");
        BuildScene(language);
    }

    void BuildScene(game::LanguageEnum language) {
        eng::Screen::SetSize(750, 1334);
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        // Taken as half the view's height, 6.67 gives 13.34 units over 1334 pixels, which is 100
        // pixels to a unit.
        camera->orthographicSize = 6.67f;
        eng::GameObject::Create("MainMgr")->AddComponent<game::GameAssetsMgr>();
        auto* root = eng::GameObject::CreateWith<eng::RectTransform>("UIRoot");
        root->AddComponent<eng::Canvas>()->sortingLayerName = "UI";
        root->AddComponent<eng::GraphicRaycaster>();
        auto* windows = eng::GameObject::CreateWith<eng::RectTransform>("WindowMgr", &root->transform());
        // Anchors in opposite corners with a size delta of zero stretch the window layer over its
        // whole parent.
        static_cast<eng::RectTransform&>(windows->transform()).SetAnchors({0, 0}, {1, 1});
        static_cast<eng::RectTransform&>(windows->transform()).SetSizeDelta({0, 0});
        windows->AddComponent<game::WindowMgr>();
        eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
        // Input advances once in each frame's input phase, which is why a tap has to run frames
        // after placing its touch.
        eng::Engine::AddHook(eng::FramePhase::Input, [] { eng::Input::Update(); });
        game::LocalizationMgr::Instance().Init(SNOWFIELD_SOURCE_ASSETS, language);
        game::MainPageOccupyMgr::Instance().Init();
        // The base fixture has silenced the log; this variable brings it back and also makes Tap
        // print what it hits.
        if (std::getenv("HUNT_DEBUG")) eng::Log::SetOutputEnabled(true);
        // Two frames of 0.05 s, so the new components have run before the test's first step.
        RunSeconds(0.1f);
    }

    void OpenStartWindow() {
        game::WindowMgr::instance->ShowAsync<game::GoTreasureHuntWindow>(game::WindowPrefabKeyEnum::goTreasureHuntWindow,
                                                                        [](game::GoTreasureHuntWindow* w) { w->Init(); });
        // Loading and opening happen over several frames; until they have run, Find may still
        // return null.
        RunSeconds(0.6f);
    }

    template <class T>
    static T* Find() {
        auto all = eng::GameObject::FindObjectsOfType<T>();
        // With several objects of the type this is just the first one listed, so tests that care
        // about duplicates use CountOf.
        return all.empty() ? nullptr : all.front();
    }
    // The window is searched for at every call and never kept, so these three return null once the
    // run has closed instead of a stale pointer.
    static game::TreasureHuntWindow* Game() { return Find<game::TreasureHuntWindow>(); }
    static game::TreasureHuntPlate* Plate() { return Game() ? Game()->gamePlate.Get() : nullptr; }
    static game::TreasureHuntAwardList* Awards() { return Game() ? Game()->awardList.Get() : nullptr; }

    // A tap at the element's centre, then the frames that deliver it.
    void Tap(const eng::Component* element) {
        // A failed ASSERT leaves only this helper; the calling test carries on, with the failure
        // recorded.
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->gameObject().activeInHierarchy()) << element->gameObject().name() << " is hidden";
        eng::Vector3 at = camera->WorldToScreenPoint(element->transform().position());
        if (std::getenv("HUNT_DEBUG")) {
            auto hits = eng::EventSystem::RaycastAll({at.x, at.y});
            std::fprintf(stderr, "tap %s at %f,%f world %f,%f hits %zu first %s\n", element->gameObject().name().c_str(), at.x, at.y,
                         element->transform().position().x, element->transform().position().y, hits.size(),
                         hits.empty() ? "-" : hits.front().gameObject->name().c_str());
        }
        // Press and release fall into separate frames, so the event system sees the finger down
        // before it sees it lifted. One tap therefore takes 0.1 s of game time.
        eng::Input::PressTouch(1, {at.x, at.y});
        eng::Engine::RunFrame(0.05f);
        eng::Input::ReleaseTouch(1, {at.x, at.y});
        eng::Engine::RunFrame(0.05f);
    }
    // The cast picks the overload above; without it this function would call itself without end.
    void Tap(const eng::Transform* element) { Tap(static_cast<const eng::Component*>(element)); }

    // Runs until `done` holds, at most `seconds`; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no time. A
        // limit of 3 seconds allows about 60 frames.
        for (float run = 0; run < seconds; run += 0.05f) {
            if (done()) return true;
            eng::Engine::RunFrame(0.05f);
        }
        // One more look, as the last frame may have brought the condition about.
        return done();
    }
    // Until the board takes taps.
    bool WaitForPlay() {
        // A hidden mask alone is not enough: the run, its mask and its plate must exist, the
        // isUnChuessFunc flag must be down and the board must have a size. The memorise phase with
        // its shifts takes 7 to 9 seconds after the preview, well within the 30 allowed.
        return RunUntil([] {
            auto* g = Game();
            return g && g->notTickMask && !g->notTickMask->gameObject().activeSelf() && !g->isUnChuessFunc &&
                   Plate() && Plate()->BoardSize() > 0;
        }, 30);
    }

    // Until the lose window has opened and revealed its buttons.
    bool WaitForLoseWindow() {
        if (!RunUntil([] { return Find<game::TreasureHuntLoseWindow>() != nullptr; }, 3)) return false;
        // The window exists before its buttons have been revealed, and Tap fails on a hidden
        // element.
        RunSeconds(1.2f);
        return true;
    }

    // The covered tile holding a piece that `wanted` accepts, in board order.
    static game::TreasureHuntChessItem* TileWith(const std::function<bool(const game::TreasureHuntPieceDto&)>& wanted) {
        // Call this anew for every tap, since shifts move tiles between cells. Tiles already
        // turned are skipped, so asking twice for the same piece finds its second copy once the
        // first is open. Null means that no covered tile fits.
        game::TreasureHuntPlate* plate = Plate();
        if (!plate) return nullptr;
        for (int r = 0; r < plate->BoardSize(); ++r)
            for (int c = 0; c < plate->BoardSize(); ++c)
                if (auto* tile = plate->TileAt(r, c); tile && !tile->isTick && wanted(tile->data)) return tile;
        return nullptr;
    }
    // An item id of 0 accepts every item of the kind; other ids must match exactly.
    static game::TreasureHuntChessItem* Reward(game::TreasureHuntRewardPieceTypeEnum type, int itemId = 0) {
        return TileWith([=](const game::TreasureHuntPieceDto& p) {
            return p.pieceType == game::TreasureHuntPieceTypeEnum::RewardPiece && p.rewardPieceType == type &&
                   (itemId == 0 || p.rewardPieceItemId == itemId);
        });
    }
    static game::TreasureHuntChessItem* Bomb() {
        return TileWith([](const game::TreasureHuntPieceDto& p) { return p.IsBomb(); });
    }
    static game::TreasureHuntChessItem* Function(game::TreasureHuntFunctionPieceIdEnum id) {
        return TileWith([=](const game::TreasureHuntPieceDto& p) {
            return p.pieceType == game::TreasureHuntPieceTypeEnum::FunctionPiece && p.functionPieceId == id;
        });
    }
    void TapTile(game::TreasureHuntChessItem* tile) {
        ASSERT_NE(tile, nullptr);
        // The touch goes to the button of the covered side, so a tile whose cover is hidden fails
        // in Tap.
        Tap(tile->notViewBtn.Get());
    }
    // From the start window's free start to the first level's board taking taps.
    void StartFreeRun() {
        // Needs Open to have run and a free start to be left, because it taps the free button and
        // not the ad one.
        OpenStartWindow();
        auto* start = Find<game::GoTreasureHuntWindow>();
        ASSERT_NE(start, nullptr);
        Tap(start->goBtn.Get());
        ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 3));
        ASSERT_TRUE(WaitForPlay());
    }
    // The fixture's first level by its coin, material and sculpture, until the second level takes taps.
    void PlayLevelOne() {
        using Kind = game::TreasureHuntRewardPieceTypeEnum;
        // Each tile is looked up only after the tap before it has run its frames. The three steps
        // together pass the level, which the wait below sees as curLevel turning 2.
        TapTile(Reward(Kind::Coin));
        TapTile(Reward(Kind::Material));
        TapTile(Reward(Kind::SnowSculpture));
        ASSERT_TRUE(RunUntil([] { return Game() && Game()->curLevel == 2; }, 10));
        ASSERT_TRUE(WaitForPlay());
    }
    // The second level's last four steps: both sculptures, the material and the coins.
    void PlayLevelTwo() {
        using Kind = game::TreasureHuntRewardPieceTypeEnum;
        // The same request twice opens two tiles, as the first is turned by then. Nothing is
        // awaited after the last tap: the caller decides whether to wait for the overview or to
        // cash out during the reward.
        TapTile(Reward(Kind::SnowSculpture, 53102));
        TapTile(Reward(Kind::SnowSculpture, 53102));
        TapTile(Reward(Kind::Material, 51001));
        TapTile(Reward(Kind::Coin));
    }

    static std::string TextOf(const eng::Ref<eng::Text>& text) { return text ? text->text : "<none>"; }
    // The texts of the toasts on screen.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (auto* toast : eng::GameObject::FindObjectsOfType<game::GameToast>())
            if (toast->contextText) texts.push_back(toast->contextText->text);
        return texts;
    }
    static int Count(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    template <class T>
    static int CountOf() { return static_cast<int>(eng::GameObject::FindObjectsOfType<T>().size()); }

    // Null until BuildScene has run.
    eng::Camera* camera = nullptr;
    // The same object the game holds, so a test can switch the ads' answer in mid-run.
    std::shared_ptr<RecordingServices> services;
};

}  // namespace hunt_test

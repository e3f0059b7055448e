// effect_gallery <out dir> [cn|en]
// Boots the game headless to its park (a returning player, in a throw-away save folder), then plays every effect
// operation in turn over the park and the main page and writes one PNG per operation, taken mid-play.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/UiTypes.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/storage/FileUtil.h"
#include "game/effects/BiddingWaiterLight.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/HotSellFullScreenSnowEffect.h"
#include "game/effects/HotSellTopBeltEffect.h"
#include "game/effects/EffectSeams.h"
#include "game/effects/ReducePraiseValueTextEffect.h"
#include "game/startup/GameScene.h"
#include "game/startup/GameTypes.h"
#include "game/startup/ParkEffectSeam.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/ui/PraiseAndProfitStateMgr.h"

namespace {

namespace fs = std::filesystem;

// A build target that only lets the presentation run.
struct GalleryTarget : game::IZoneUnlockEffect {
    // The three callbacks are empty, so the unlock presentation plays to its end without a zone
    // being built.
    void PlayGuardrailEffect() override {}
    void OnZoneUnlockEffectComplete() override {}
    void OnViewZoneScene() override {}
};

// The booted park, with a zone to build that stays locked and a signed bidding to show.
struct GalleryPark : game::ParkEffectSeam {
    // Held by value, so the pointer handed out below stays valid as long as the seam itself. The
    // same target answers for whatever zone id is asked.
    GalleryTarget target;
    game::IZoneUnlockEffect* GetZoneUnlockTarget(int) override { return &target; }
    game::BigNumber GetCurBiddingReward() override { return game::BigNumber(1500); }
};

// One picture to take. The name becomes the file name, so it has to be unique: an operation
// photographed at two moments has two entries with different suffixes.
struct Shot {
    const char* name;
    float at;  // seconds after the call
    std::function<void(game::EffectMgr&)> play;
};

// Called twice by main, before the save is prepared and again after the registry has been reset.
void RegisterTypes() {
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    eng::SceneFile::RegisterAll();
}

void Run(float seconds) {
    // Seconds become a whole number of fixed steps, rounded to the nearest, so a shot falls on the
    // same frame however fast the machine is.
    for (int i = static_cast<int>(seconds / eng::Engine::kHeadlessStep + 0.5f); i > 0; --i)
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
}

// The hand-over effects shown until the next picture is taken.
std::vector<eng::Ref<eng::GameObject>>& Kept() {
    static std::vector<eng::Ref<eng::GameObject>> kept;
    return kept;
}
// The owning object is remembered rather than the component, so that stopping the effect removes
// the whole of it.
void StopLater(eng::Component* effect) { Kept().emplace_back(&effect->gameObject()); }
void StopKept() {
    // An effect may have ended by itself in the meantime, in which case its reference tests false
    // and is skipped.
    for (const auto& obj : Kept())
        if (obj) eng::Object::Destroy(obj.Get());
    Kept().clear();
}

// Searches by object name and may give null, so the callers test the result before using it.
eng::GameObject* Park(const std::string& name) { return eng::GameObject::Find(name); }

// A level's clearance reward of a type (1 coins, 2 sculpture, 3 card).
game::TreasureHuntClearanceRewardDto HuntAward(int type, int itemId) {
    game::TreasureHuntClearanceRewardDto award;
    award.levelId = 1;
    award.rewardType = static_cast<game::TreasureHuntClearanceRewardTypeEnum>(type);
    award.itemId = itemId;
    award.itemNum = 1;
    return award;
}

// The top bar of the main page, where the preview of a level's reward goes.
eng::Transform* TopOfPage() {
    eng::GameObject* bar = Park("TopBar");
    // Without the bar the preview hangs from the page's root, so the effect still has a parent.
    return bar ? &bar->transform() : game::EffectSeams::MainPage().Root();
}

// Puts the camera over a point of the park, at the size a player first sees it.
void LookAt(eng::Vector3 at) {
    if (eng::Camera* camera = eng::Camera::main()) {
        // The camera keeps its own z and moves in x and y alone. Without a main camera the call
        // does nothing.
        const eng::Vector3 from = camera->transform().position();
        camera->transform().SetPosition({at.x, at.y, from.z});
    }
}

// The middle of what the camera shows.
eng::Vector3 OnScreen() {
    eng::Camera* camera = eng::Camera::main();
    const eng::Vector3 at = camera ? camera->transform().position() : eng::Vector3{};
    // The camera's depth is dropped, as the effect belongs on the park's plane at z 0.
    return {at.x, at.y, 0};
}

// Where the praise bar shows its stage texts.
eng::Vector3 PraiseBar() {
    game::PraiseAndProfitStateMgr* bar = game::PraiseAndProfitStateMgr::instance;
    // Falls back to the origin when the praise bar does not exist.
    return bar ? bar->transform().position() : eng::Vector3{};
}

std::vector<Shot> Shots() {
    // Wired before a shot is played, because the zone unlock asks for its target and the bidding
    // agreement for its reward through this seam.
    game::EffectSeams::WirePark(std::make_shared<GalleryPark>());
    using V = eng::Vector3;
    // The lambdas look up their scene objects when played, not when the list is built. An empty {}
    // in a callback's place means that nobody waits for the effect to end. The delays are tuned
    // one by one: the zone unlock is taken at 1.5 seconds, and again at 3 for its fireworks.
    return {
        {"PlayGetCoinEffect", 0.3f, [](auto& e) { e.PlayGetCoinEffect(V{0, 0, 0}, game::BigNumber(120)); }},
        {"PlayGetCoinTextEffect", 0.4f, [](auto& e) { e.PlayGetCoinTextEffect(V{0, 1, 0}, game::BigNumber(2500000), 2); }},
        {"PlayGetCoinEffectForTutorial", 0.4f,
         [](auto& e) { e.PlayGetCoinEffectForTutorial(V{-1, -2, 0}, game::BigNumber(390)); }},
        {"PlayFlyCoinToCoinUIEffect", 1.0f, [](auto& e) { e.PlayFlyCoinToCoinUIEffect(V{0, -3, 0}, {}, {}); }},
        {"PlayFlyManyCoinEffect", 1.3f, [](auto& e) { e.PlayFlyManyCoinEffect({}); }},
        {"PlayAirplaneGetCoinEffect", 0.3f, [](auto& e) { e.PlayAirplaneGetCoinEffect(V{0, 2, 0}); }},
        {"PlayZoneUnlockEffect", 1.5f, [](auto& e) { e.PlayZoneUnlockEffect(V{0, 0, 0}, 10003, {}); }},
        {"PlayZoneUnlockEffect_fireworks", 3.0f, [](auto& e) { e.PlayZoneUnlockEffect(V{0, 0, 0}, 10003, {}); }},
        {"PlayDeviceUnlockEffect", 0.4f, [](auto& e) { e.PlayDeviceUnlockEffect(V{-2.2f, -5.5f, 0}, "UIEffect", {}); }},
        {"PlayDeviceUpgradeTransformEffect", 0.3f,
         [](auto& e) {
             // When the office or its renderer is missing the effect is left out, but the picture
             // is still taken, of the park alone.
             auto* office = Park("TicketOffice");
             if (office) LookAt(office->transform().position());
             auto* renderer = office ? office->GetComponent<eng::SpriteRenderer>() : nullptr;
             // The office's current sprite is passed for both pictures, so the building looks the
             // same after the effect as before it.
             if (renderer)
                 e.PlayDeviceUpgradeTransformEffect(renderer, renderer->sprite, renderer->sprite,
                                                    office->transform().position(), {}, 2, 1.5f, 0);
         }},
        {"PlayUnlockDeviceDropEffect", 0.3f,
         [](auto& e) {
             if (auto* rental = Park("SkiRental")) {
                 LookAt(rental->transform().position());
                 e.PlayUnlockDeviceDropEffect({rental}, rental->transform().position(), {}, true, 0, 0, 2);
             }
         }},
        {"PlayBuildingFiveStarEffect", 0.5f,
         [](auto& e) {
             e.PlayBuildingFiveStarEffect(V{0, 0, 0}, 3, game::EffectSeams::MainPage().Root(), 1, true, {});
         }},
        {"PlayFlyPropertyImageEffect", 0.8f, [](auto& e) { e.PlayFlyPropertyImageEffect(1, V{0, 0, 0}, {}); }},
        {"PlayEvaluationSystemUpgradeEffect", 1.0f,
         [](auto& e) { e.PlayEvaluationSystemUpgradeEffect(3, "Effect_RatingUp", {}); }},
        {"PlayRightBottomButtonShowEffect", 1.0f,
         [](auto& e) { e.PlayRightBottomButtonShowEffect(nullptr, "Orders", {250, -560}, {}); }},
        {"PlayGetPraiseStarEffect1", 0.5f,
         [](auto& e) { e.PlayGetPraiseStarEffect1(V{0, -200, 0}, V{200, 550, 0}, {}); }},
        {"PlayGetPraiseStarEffect2", 0.6f, [](auto& e) { e.PlayGetPraiseStarEffect2(V{}, V{150, 400, 0}, {}); }},
        {"PlayReducePraiseValueTextEffect", 0.5f,
         [](auto& e) {
             // The effect object arrives through the delegate, and its text starts when
             // PlayOnceTextEffect is called on it there.
             e.PlayReducePraiseValueTextEffect(
                 OnScreen(), eng::Delegate<game::ReducePraiseValueTextEffect*>::Static(
                                 "gallery", [](game::ReducePraiseValueTextEffect* t) { t->PlayOnceTextEffect(2.5f); }));
         }},
        {"PlayShowTextEffect", 0.4f,
         [](auto& e) { e.PlayShowTextEffect(PraiseBar(), game::LocalizationMgr::GetText("UI_PraiseBar_StageUp"), true); }},
        {"PlayGetPublicityAndAirplaneEffect", 0.5f,
         [](auto& e) { e.PlayGetPublicityAndAirplaneEffect(V{-200, -300, 0}, V{2, 5, 0}, {}); }},
        {"PlayHotSellOverlays", 1.0f,
         [](auto& e) {
             // Kept for the picture, stopped when the next operation begins.
             e.PlayHotSellFullScreenSnowEffect(eng::Delegate<game::HotSellFullScreenSnowEffect*>::Static(
                 "keep", [](game::HotSellFullScreenSnowEffect* snow) { StopLater(snow); }));
             // Snow and belt are started together so that one picture shows both overlays.
             e.PlayHotSellTopBeltEffect(eng::Delegate<game::HotSellTopBeltEffect*>::Static(
                 "keep", [](game::HotSellTopBeltEffect* belt) { StopLater(belt); }));
         }},
        {"PlayBiddingWaiterLightEffect", 0.5f,
         [](auto& e) {
             // The light is handed over to the callback and registered for removal, so it does not
             // shine into the following pictures.
             e.PlayBiddingWaiterLightEffect(V{1, 1, 0}, eng::Delegate<game::BiddingWaiterLight*>::Static(
             "keep", [](game::BiddingWaiterLight* light) { StopLater(light); }));
         }},
        {"PlayBiddingAgreementEffect", 0.8f, [](auto& e) { e.PlayBiddingAgreementEffect(V{2, 5, 0}, {}); }},
        {"PlayFlyObjEffect", 0.4f, [](auto& e) { e.PlayFlyObjEffect(nullptr, V{0, 0, 0}, V{2, 5, 0}, 0.3f, {}); }},
        {"PlayFlyHuntGameGainEffect", 0.6f,
         [](auto& e) { e.PlayFlyHuntGameGainEffect(V{0, 400, 0}, nullptr, true, {}, {}, 1); }},
        {"PlayTreasureHuntPassLevelViewCurAwardEffect_preview", 0.5f,
         [](auto& e) { e.PlayTreasureHuntPassLevelViewCurAwardEffect(HuntAward(1, 0), TopOfPage(), game::ViewAwardType::PerViewAward, {}); }},
        {"PlayTreasureHuntPassLevelViewCurAwardEffect_previewShrinks", 1.1f,
         [](auto& e) { e.PlayTreasureHuntPassLevelViewCurAwardEffect(HuntAward(3, 52001), TopOfPage(), game::ViewAwardType::PerViewAward, {}); }},
        {"PlayTreasureHuntPassLevelViewCurAwardEffect_gain", 0.9f,
         [](auto& e) { e.PlayTreasureHuntPassLevelViewCurAwardEffect(HuntAward(2, 53101), TopOfPage(), game::ViewAwardType::ViewGainLevelAward, {}); }},
        {"PlayTreasureHuntPassLevelViewCurAwardEffect_gainFlies", 2.0f,
         [](auto& e) { e.PlayTreasureHuntPassLevelViewCurAwardEffect(HuntAward(1, 0), TopOfPage(), game::ViewAwardType::ViewGainLevelAward, {}); }},
        {"PlayTreeSnowEffect", 0.2f,
         [](auto& e) {
             // The snow is placed one unit above the tree's origin, with the tree passed along as
             // its transform.
             if (auto* tree = Park("Tree")) {
                 LookAt(tree->transform().position());
                 e.PlayTreeSnowEffect(V{0, 1, 0}, &tree->transform(), {});
             }
         }},
        {"PlayFishJump", 0.4f,
         [](auto& e) {
             if (auto* park = Park("Park")) e.PlayFishJump({1, -1}, &park->transform(), 0, {});
         }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    // The language is read when there are three arguments, since the count is tested first.
    // Anything but "cn" or "en" is refused.
    if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "cn" && std::string(argv[2]) != "en")) {
        std::fprintf(stderr, "usage: effect_gallery <out dir> [cn|en]\n");
        return 2;
    }
    const fs::path out = argv[1];
    const bool english = argc == 3 && std::string(argv[2]) == "en";
    // An existing folder is accepted. A failure throws here, before the game is booted or a save
    // written.
    fs::create_directories(out);
    // The process id keeps two galleries running at the same time out of each other's save folder.
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_gallery_" + std::to_string(::getpid()));
    RegisterTypes();
    // Set before the tutorial handler is first used, so its data goes to the throw-away folder and
    // not to a player's save.
    game::FileUtil::SetPersistentDataPath(dataDir);
    auto& tutorials = game::TutorialDataHandler::Instance();
    // With these tutorials marked as passed and saved, the boot below finds a returning player and
    // is not held up by them.
    tutorials.storage.passedTutorialKeyList = {"Newer1", "Newer2", "Newer3", "Newer4"};
    tutorials.SaveLocalData();
    // Clears the state left by preparing the save, so that the game starts over from the files on
    // disk. The types have to be registered again after it.
    eng::Registry::ResetAll();
    RegisterTypes();

    eng::EngineOptions options;
    options.headless = true;
    options.firstScene = "Init";
    options.dataDir = dataDir.string();
    options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
    eng::Engine::Init(options);
    eng::Log::SetOutputEnabled(false);
    // The screen has the same size as the offscreen surface below, so the layout and the picture
    // agree.
    eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
    eng::Graphics::Install(eng::SdlBackend::CreateOffscreen(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight));
    // Waits for the park scene for at most 45 * 20 = 900 steps, so a boot that gets stuck ends in
    // an error instead of a hang.
    for (int i = 0; i < 45 * 20 && !game::GameScene::instance; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    Run(0.5f);
    int rc = 0;
    // The failure sets the exit code without returning, so the shutdown and the removal of the
    // save folder still run.
    if (!game::EffectMgr::instance) {
        std::fprintf(stderr, "effect_gallery: the park has no effect service\n");
        rc = 1;
    } else {
        // Chosen after the boot and before the list is built. Without a language argument it is
        // Chinese.
        game::LocalizationMgr::Instance().SetLanguage(english ? game::LanguageEnum::en : game::LanguageEnum::cn);
        // The world-space effects are played about the park's origin, the rest over the objects they belong to.
        for (const Shot& shot : Shots()) {
            // Earlier shots move the camera to the office, the rental or the tree, so it returns
            // to the origin before the next one.
            LookAt({0, 0, 0});
            shot.play(*game::EffectMgr::instance);
            Run(shot.at);
            const std::string file = (out / (std::string(shot.name) + ".png")).string();
            // A picture that cannot be written makes the exit code 1, but the remaining ones are
            // still taken.
            if (!eng::Graphics::SaveScreenshot(file)) rc = 1;
            std::printf("effect_gallery: %s\n", file.c_str());
            StopKept();
            // Five seconds let the effect run out, so that its remains do not show in the next
            // picture.
            Run(5);
        }
    }
    // The backend goes first, then the engine, and the registry last, so that things are taken
    // down in the reverse of their setup.
    eng::Graphics::Install(nullptr);
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    std::error_code ec;
    // The error code form does not throw: a folder that cannot be removed leaves the result of the
    // run as it is.
    fs::remove_all(dataDir, ec);
    return rc;
}

/*
 * Times single frames of the main page, with or without offscreen drawing. BootFullMainPage
 * prepares a private copy of a fixture save, starts the engine on it, waits for the game scene and
 * then opens the page's parts. Finish undoes all this, because the benchmark function may run
 * several times in one process and each run boots anew.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/UiTypes.h"
#include "game/core/config/UrlConfig.h"
#include "game/core/util/DateUtil.h"
#include "game/startup/GameScene.h"
#include "game/startup/GameTypes.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/ResidentAdButton.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "game/ui/SchoolGuestBubble.h"
#include "game/ui/StarBubble.h"

namespace {

namespace fs = std::filesystem;

// The shipped game at its park with a returning player's save and the whole main page out: the four side
// bubbles, the star and school bubbles, a running boost, the open function group and the full praise bar.
fs::path BootFullMainPage(bool draw) {
    eng::Log::SetOutputEnabled(false);
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    eng::SceneFile::RegisterAll();
    game::UrlConfig::SetBaseUrl("");
    // The process id keeps simultaneous runs out of each other's saves; clearing the directory
    // first drops leftovers, so the copy starts from an empty one.
    const fs::path data = fs::temp_directory_path() / ("snowfield_bench_mainpage_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    fs::copy(fs::path(SNOWFIELD_SOURCE_ASSETS) / ".." / "tests" / "fixtures" / "mainpage" / "returning", data,
             fs::copy_options::recursive);
    eng::EngineOptions options;
    options.headless = true;
    options.seed = 1;
    options.firstScene = "Init";
    options.dataDir = data.string();
    options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
    eng::Engine::Init(options);
    // The backend goes in after Init but before the first frame, so the page is also built with it
    // in place.
    if (draw) {
        eng::Screen::SetSize(750, 1334);
        eng::Graphics::Install(eng::SdlBackend::CreateOffscreen(750, 1334));
    }
    // Stops as soon as the scene exists and gives up after 450 frames; the 45 frames that follow
    // let it settle before its state is changed.
    for (int i = 0; i < 450 && !game::GameScene::instance; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    for (int i = 0; i < 45; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    auto& park = game::GamePlayDataHandler::Instance().Storage();
    // The boost's level and times are stored before the button's Init below, and the end lies 3600
    // after the start so that it does not run out during the measurement.
    park.adProfitLevel = 2;
    park.adProfitStartTime = game::DateUtil::GetTimestamp();
    park.adProfitEndTime = park.adProfitStartTime + 3600;
    if (auto* boost = game::ResidentAdButton::instance) boost->Init();
    if (auto* column = game::DynamicBubbleVessel::instance)
        for (auto type : {game::DynamicBubbleType::ExclamationMarks, game::DynamicBubbleType::AirplaneBubble,
                          game::DynamicBubbleType::PublicityBubble, game::DynamicBubbleType::AirplaneButton})
            column->SetBubbleOutView(type, false, false);
    if (game::StarBubble::instance) game::StarBubble::instance->ShowBubble();
    if (game::SchoolGuestBubble::instance) game::SchoolGuestBubble::instance->ShowBubble();
    if (auto* buttons = game::RightBottomButtonMgr::instance) buttons->OnMoreFunctionButtonClicked();
    // Plays the opening of the bubbles and buttons outside the timed loop.
    for (int i = 0; i < 45; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    return data;
}

void Finish(const fs::path& data) {
    // The backend is dropped before the engine stops, and the data directory goes last, once the
    // engine that was using it is down. Installing null is also done when nothing was drawn.
    eng::Graphics::Install(nullptr);
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    fs::remove_all(data);
}

// Argument 0: headless (layout and logic only); 1: drawn offscreen.
void BM_MainPageFrame(benchmark::State& state) {
    const fs::path data = BootFullMainPage(state.range(0) != 0);
    // There is no early return: after an error the loop below runs zero times, and Finish still
    // cleans up.
    if (!game::RightBottomButtonMgr::instance) state.SkipWithError("the main page did not come up");
    for (auto _ : state) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    Finish(data);
}
BENCHMARK(BM_MainPageFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Takes the game from the command line to the exit code, in a window or headless. main parses the
 * options, registers types and scenes, starts the engine, adds drawing, input and services, and
 * then enters one of two loops. A headless run steps simulated time without waiting and prints a
 * summary, while a windowed run leaves the loop to the engine. Teardown begins with the save and
 * ends with the engine's shutdown. The exit code is 2 for refused arguments and 1 when the drawing
 * backend or the screenshot fails.
 */
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/AppLifecycle.h"
#include "app/CommandLine.h"
#include "app/EngineServices.h"
#include "app/ParkOverview.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/bridge/AdCountdownOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/null/NullBackend.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/UiTypes.h"
#include "game/core/config/DevTools.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/startup/GameTypes.h"
#include "game/startup/StartUpLog.h"

namespace {

// Headless runs keep their saves out of the real data folder unless told otherwise.
std::string TemporaryDataDir() {
    // mkdtemp fills in the six X characters in place, so this must be a writable array and not a
    // string literal. A failure gives an empty path.
    char pattern[] = "/tmp/snowfield-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. Without either one the saves go to a
    // folder relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/snowfield";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/snowfield";
    return "snowfield-data";
}

eng::EngineOptions EngineOptionsFrom(const app::CommandLine& cl) {
    eng::EngineOptions o;
    o.headless = cl.headless;
    // Headless runs keep the default size of EngineOptions; --size applies only to a window.
    if (!cl.headless) {
        o.screenWidth = cl.width;
        o.screenHeight = cl.height;
    }
    o.seed = cl.seed;
    o.clockFollowsSimulation = cl.headless;
    o.firstScene = "Init";
    // A folder given on the command line wins in both modes, and the temporary one is created only
    // when it is needed.
    o.dataDir = !cl.dataDir.empty() ? cl.dataDir : cl.headless ? TemporaryDataDir() : DefaultDataDir();
    o.assetsDir = !cl.assetsDir.empty() ? cl.assetsDir : SNOWFIELD_SOURCE_ASSETS;
    o.backendUrl = cl.backendUrl;
    o.screenshotPath = cl.screenshotPath;
    return o;
}

// The park's guests and coins at the end of a headless run.
void PrintGuestSummary() {
    const game::GuestGenMgr* gen = game::GuestGenMgr::instance;
    // A run that ends before the spawner exists prints no guest line.
    if (!gen) return;
    const game::MainZoneMgr* park = game::MainZoneMgr::instance;
    std::printf("snowfield: guests spawned %d, in park %d, removed %d, coins %.1f\n", gen->spawnedCount,
                park ? park->GetNumInPark() : 0, gen->removedCount,
                game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue());
}

int RunHeadless(const app::CommandLine& cl) {
    const auto wallStart = std::chrono::steady_clock::now();
    // Rounding keeps a tiny division error from costing a frame: with a step of 1/45 s, 10 seconds
    // give 450 frames even if the quotient lands just below.
    const long long frames = std::llround(cl.seconds / eng::Engine::kHeadlessStep);
    // A screenshot needs only the last frame drawn.
    eng::Graphics::SetHoldFrames(!cl.screenshotPath.empty());
    for (long long i = 0; i < frames && !eng::Engine::QuitRequested(); ++i) {
        // The hold is lifted before the last frame runs, so that this one is drawn.
        if (i + 1 == frames) eng::Graphics::SetHoldFrames(false);
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("snowfield: %d frames, %.3f simulated s, %.3f wall s, scene %s\n", eng::Time::frameCount,
                eng::Time::unscaledTime, wall, eng::SceneManager::GetActiveScene().name().c_str());
    PrintGuestSummary();
    return 0;
}

// Headless runs draw offscreen only when a screenshot is wanted.
std::unique_ptr<eng::RenderBackend> MakeBackend(const app::CommandLine& cl) {
    if (!cl.headless) return eng::SdlBackend::CreateWindowed("Snowfield", eng::Screen::Width(), eng::Screen::Height(), 1);
    if (cl.screenshotPath.empty()) return std::make_unique<eng::NullBackend>();
    return eng::SdlBackend::CreateOffscreen(eng::Screen::Width(), eng::Screen::Height());
}

bool InstallDrawingAndInput(const app::CommandLine& cl) {
    // The size has to be set first, because MakeBackend reads it back from Screen.
    eng::Screen::SetSize(eng::Engine::options().screenWidth, eng::Engine::options().screenHeight);
    auto backend = MakeBackend(cl);
    // At this point no backend or hook is installed, so main only has to shut the engine down.
    if (!backend) return false;
    eng::Graphics::Install(std::move(backend));
    eng::AdCountdownOverlay::Install();
    // The hook outlives this call, so it keeps its own copy of the mode instead of a reference to
    // cl.
    eng::Engine::AddHook(eng::FramePhase::Input, [headless = cl.headless] {
        if (!headless) {
            // Pumping comes before Update, so flags that the event watch sets meanwhile are acted
            // on in the same frame.
            if (eng::SdlInput::PumpEvents()) eng::Engine::RequestQuit();
            app::AppLifecycle::Update();
        }
        eng::Input::Update();
    });
    return true;
}

// The game turns the engine's log output off when it boots; its start-up steps and errors still reach the console,
// and with --verbose every line does.
void ShowStartUpSteps(bool verbose) {
    eng::Log::AddListener([verbose](const std::string& text, const std::string& stack, eng::LogLevel level) {
        // While the engine's own output is on, printing here as well would show each line twice.
        if (eng::Log::IsOutputEnabled()) return;
        if (verbose) {
            std::fprintf(stderr, "[%s] %s\n", eng::Log::LevelName(level), text.c_str());
            if (!stack.empty()) std::fprintf(stderr, "%s\n", stack.c_str());
            return;
        }
        const bool step = text.rfind(game::StartUpLog::kPrefix, 0) == 0;
        if (step || level >= eng::LogLevel::Error) std::fprintf(stderr, "%s\n", text.c_str());
    });
}

int RunWindow() {
    eng::Engine::Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine cl;
    std::string error;
    if (!cl.Parse(argc, argv, error)) {
        std::fprintf(stderr, "snowfield: %s\n%s", error.c_str(), app::CommandLine::Usage());
        return 2;
    }
    if (cl.help) {
        std::printf("%s", app::CommandLine::Usage());
        return 0;
    }
    // Asked before the engine starts, so a refusal can return with nothing to tear down.
    if (!game::DevTools::SetEnabled(cl.devTools)) {
        std::fprintf(stderr, "snowfield: --dev-tools is not available in a release build\n");
        return 2;
    }
    const eng::EngineOptions options = EngineOptionsFrom(cl);
    eng::AssetCatalog::SetRoot(options.assetsDir);
    // Types and scenes are registered ahead of Engine::Init, so they are known by the time the
    // first scene is loaded by name.
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    eng::SceneFile::RegisterAll();
    ShowStartUpSteps(cl.verbose);
    eng::Engine::Init(options);
    if (!InstallDrawingAndInput(cl)) {
        std::fprintf(stderr, "snowfield: cannot open a window; without a display, run snowfield --headless --seconds N\n");
        eng::Engine::Shutdown();
        return 1;
    }
    app::EngineServices::Install(options);
    // The watch is tied to the windowed mode, as headless frames neither pump SDL events nor call
    // Update.
    if (!cl.headless) app::AppLifecycle::Install();
    if (cl.parkOverview) app::ParkOverview::Install();
    int rc = cl.headless ? RunHeadless(cl) : RunWindow();
    app::AppLifecycle::OnQuit();
    if (!cl.headless) app::AppLifecycle::Uninstall();
    // The picture has to be saved before Install(nullptr) takes the backend away. A failure
    // changes only the exit code, and the teardown still runs to its end.
    if (!cl.screenshotPath.empty() && !eng::Graphics::SaveScreenshot(cl.screenshotPath)) rc = 1;
    app::EngineServices::Shutdown();
    eng::Graphics::Install(nullptr);
    eng::Engine::Shutdown();
    return rc;
}

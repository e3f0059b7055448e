#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/EngineServices.h"
#include "app/PlaceholderScenes.h"
#include "app/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

// Headless runs keep their saves out of the real data folder unless told otherwise.
std::string TemporaryDataDir() {
    char pattern[] = "/tmp/snowfield-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/snowfield";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/snowfield";
    return "snowfield-data";
}

eng::EngineOptions EngineOptionsFrom(const app::CommandLine& cl) {
    eng::EngineOptions o;
    o.headless = cl.headless;
    if (!cl.headless) {
        o.screenWidth = cl.width;
        o.screenHeight = cl.height;
    }
    o.seed = cl.seed;
    o.clockFollowsSimulation = cl.headless;
    o.firstScene = "Init";
    o.dataDir = !cl.dataDir.empty() ? cl.dataDir : cl.headless ? TemporaryDataDir() : DefaultDataDir();
    o.assetsDir = !cl.assetsDir.empty() ? cl.assetsDir : SNOWFIELD_SOURCE_ASSETS;
    o.backendUrl = cl.backendUrl;
    o.screenshotPath = cl.screenshotPath;
    return o;
}

int RunHeadless(const app::CommandLine& cl) {
    const auto wallStart = std::chrono::steady_clock::now();
    const long long frames = std::llround(cl.seconds / eng::Engine::kHeadlessStep);
    for (long long i = 0; i < frames && !eng::Engine::QuitRequested(); ++i)
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("snowfield: %d frames, %.3f simulated s, %.3f wall s, scene %s\n", eng::Time::frameCount,
                eng::Time::unscaledTime, wall, eng::SceneManager::GetActiveScene().name().c_str());
    return 0;
}

int RunWindow(const app::CommandLine& cl) {
    app::SdlWindow window;
    std::string error;
    if (!window.Open(cl.width, cl.height, error)) {
        std::fprintf(stderr, "snowfield: cannot open a window (%s); without a display, run snowfield --headless --seconds N\n",
                     error.c_str());
        return 1;
    }
    eng::Engine::AddHook(eng::FramePhase::Input, [&] { window.PumpEvents(); });
    eng::Engine::AddHook(eng::FramePhase::Render, [&] { window.Present({0.86f, 0.92f, 0.97f}); });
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
    if (!cl.screenshotPath.empty())
        std::fprintf(stderr, "snowfield: --screenshot is noted, but nothing is drawn yet, so no file is written\n");
    app::PlaceholderScenes::Register();
    const eng::EngineOptions options = EngineOptionsFrom(cl);
    eng::Engine::Init(options);
    app::EngineServices::Install(options);
    const int rc = cl.headless ? RunHeadless(cl) : RunWindow(cl);
    app::EngineServices::Shutdown();
    eng::Engine::Shutdown();
    return rc;
}

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/null/NullBackend.h"
#include "engine/render/sdl/SdlBackend.h"

namespace {

struct Args {
    bool headless = false;
    float seconds = 0;
    std::string screenshot;
    std::optional<uint32_t> seed;
};

bool Parse(int argc, char** argv, Args& args) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--headless") {
            args.headless = true;
        } else if (a == "--seconds" && hasValue) {
            args.seconds = std::strtof(argv[++i], nullptr);
        } else if (a == "--screenshot" && hasValue) {
            args.screenshot = argv[++i];
        } else if (a == "--seed" && hasValue) {
            args.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: snowfield [--headless] [--seconds N] [--seed S] [--screenshot FILE]\n");
            return false;
        }
    }
    return true;
}

// Headless runs draw offscreen only when a screenshot is wanted.
std::unique_ptr<eng::RenderBackend> MakeBackend(const Args& args) {
    if (args.headless) {
        if (args.screenshot.empty()) return std::make_unique<eng::NullBackend>();
        return eng::SdlBackend::CreateOffscreen(eng::Screen::Width(), eng::Screen::Height());
    }
    return eng::SdlBackend::CreateWindowed("Snowfield", eng::Screen::Width(), eng::Screen::Height(), 0.5f);
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!Parse(argc, argv, args)) return 2;
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    eng::RegisterEngineTypes();
    eng::SceneFile::RegisterAll();

    eng::EngineOptions options;
    options.headless = args.headless;
    options.seed = args.seed;
    options.firstScene = "Init";
    options.screenshotPath = args.screenshot;
    options.screenWidth = eng::Screen::kDefaultWidth;
    options.screenHeight = eng::Screen::kDefaultHeight;
    eng::Engine::Init(options);
    eng::Screen::SetSize(options.screenWidth, options.screenHeight);

    auto backend = MakeBackend(args);
    if (!backend) {
        std::fprintf(stderr, "snowfield: no display for a window; try --headless\n");
        return 1;
    }
    eng::Graphics::Install(std::move(backend));
    eng::Engine::AddHook(eng::FramePhase::Input, [headless = args.headless] {
        if (!headless && eng::SdlInput::PumpEvents()) eng::Engine::RequestQuit();
        eng::Input::Update();
    });

    if (args.headless) {
        int frames = static_cast<int>(args.seconds / eng::Engine::kHeadlessStep + 0.5f);
        for (int i = 0; i < frames; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        std::printf("snowfield: ran %d frames headless, scene %s\n", frames,
                    eng::SceneManager::GetActiveScene().name().c_str());
    } else {
        if (args.seconds > 0)
            eng::Engine::AddHook(eng::FramePhase::EndOfFrame, [seconds = args.seconds] {
                if (eng::Time::unscaledTime >= seconds) eng::Engine::RequestQuit();
            });
        eng::Engine::Run();
    }
    int status = 0;
    if (!args.screenshot.empty() && !eng::Graphics::SaveScreenshot(args.screenshot)) status = 1;
    eng::Engine::Shutdown();
    return status;
}

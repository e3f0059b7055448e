// render_template <address> <out.png> [WxH] [cn|en] [seconds]
// Renders a template (window, effect, scene part) headless into a PNG. A template without a canvas of its own is
// placed on a screen-space canvas, as windows are in the game; the park camera shows 100 pixels per world unit.
// The game's component types are known and texts are looked up in the language given (English by default); the
// game's timer service runs, and `seconds` more of frames (0 by default) let windows open and routines go on.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiTypes.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/startup/GameTypes.h"
#include "game/core/time/TimeMgr.h"

namespace {

bool ParseSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0 && width <= 8192 &&
           height <= 8192;
}

eng::Transform* MakeCanvasRoot() {
    auto* go = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
    go->AddComponent<eng::Canvas>()->sortingLayerName = "UI";
    go->AddComponent<eng::GraphicRaycaster>();
    return &go->transform();
}

int Render(const std::string& address, const std::string& out, float seconds) {
    auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow(address));
    if (!source || source->isScene) {
        std::fprintf(stderr, "render_template: %s is not a template that can be loaded\n", address.c_str());
        return 1;
    }
    auto* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<eng::Camera>()->orthographicSize = static_cast<float>(eng::Screen::Height()) / 200.0f;

    eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
    bool ownCanvas = false;
    for (const auto& component : source->roots.front().components) ownCanvas = ownCanvas || component.type == "Canvas";
    eng::Transform* parent = ownCanvas ? nullptr : MakeCanvasRoot();
    if (!eng::TemplateInstantiator::Instantiate(*source, parent)) {
        std::fprintf(stderr, "render_template: %s could not be instantiated (see the log)\n", address.c_str());
        return 1;
    }
    // Start, layouts and a drawn frame, after the time asked for.
    int frames = 3 + static_cast<int>(seconds / eng::Engine::kHeadlessStep);
    for (int i = 0; i < frames; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    if (!eng::Graphics::SaveScreenshot(out)) return 1;
    std::printf("render_template: %s -> %s (%dx%d)\n", address.c_str(), out.c_str(), eng::Screen::Width(),
                eng::Screen::Height());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int width = eng::Screen::kDefaultWidth, height = eng::Screen::kDefaultHeight;
    std::string language = argc >= 5 ? argv[4] : "en";
    float seconds = argc == 6 ? std::strtof(argv[5], nullptr) : 0;
    if (argc < 3 || argc > 6 || (argc >= 4 && !ParseSize(argv[3], width, height)) ||
        (language != "cn" && language != "en") || !(seconds >= 0 && seconds <= 60)) {
        std::fprintf(stderr, "usage: render_template <address> <out.png> [WxH] [cn|en] [seconds]\n");
        return 2;
    }
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    game::LocalizationMgr::Instance().Init(std::filesystem::path(SNOWFIELD_SOURCE_ASSETS),
                                           language == "cn" ? game::LanguageEnum::cn : game::LanguageEnum::en);
    eng::EngineOptions options;
    options.headless = true;
    options.screenWidth = width;
    options.screenHeight = height;
    eng::Engine::Init(options);
    eng::Screen::SetSize(width, height);
    auto backend = eng::SdlBackend::CreateOffscreen(width, height);
    if (!backend) {
        eng::Engine::Shutdown();
        return 1;
    }
    eng::Graphics::Install(std::move(backend));
    int rc = Render(argv[1], argv[2], seconds);
    eng::Graphics::Install(nullptr);
    eng::Engine::Shutdown();
    return rc;
}

// render_template [--lang cn|en] [--seconds S] <address> <out.png> [WxH]
// Renders a template (window, effect, scene part) headless into a PNG, with the game's component types and the
// texts of the chosen language (default: English), after S seconds of game time (default: one second, a window's
// opening and more). A UI template without a canvas of its own is placed on a screen-space canvas, as windows are
// in the game; a scene template stands in the world at the origin. The park camera shows 100 pixels per world unit.
#include <cstdio>
#include <cstdlib>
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
#include "game/core/time/TimeMgr.h"
#include "game/startup/GameTypes.h"

namespace {

constexpr float kDefaultSeconds = 1;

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

bool ParseSeconds(const std::string& text, float& seconds) {
    char* end = nullptr;
    seconds = std::strtof(text.c_str(), &end);
    return end && *end == '\0' && seconds >= 0 && seconds <= 600;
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

    // The game's clock, so windows play their opening to the end before the picture is taken.
    eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();

    bool ownCanvas = false;
    for (const auto& component : source->roots.front().components) ownCanvas = ownCanvas || component.type == "Canvas";
    bool inWorld = !source->roots.front().isRect;
    eng::Transform* parent = ownCanvas || inWorld ? nullptr : MakeCanvasRoot();
    if (!eng::TemplateInstantiator::Instantiate(*source, parent)) {
        std::fprintf(stderr, "render_template: %s could not be instantiated (see the log)\n", address.c_str());
        return 1;
    }
    // Start, layouts, the time asked for and a drawn frame.
    int frames = 1 + static_cast<int>(seconds / eng::Engine::kHeadlessStep + 0.5f);
    for (int i = 0; i < frames; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    if (!eng::Graphics::SaveScreenshot(out)) return 1;
    std::printf("render_template: %s -> %s (%dx%d)\n", address.c_str(), out.c_str(), eng::Screen::Width(),
                eng::Screen::Height());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int width = eng::Screen::kDefaultWidth, height = eng::Screen::kDefaultHeight;
    game::LanguageEnum language = game::LanguageEnum::en;
    if (argc >= 3 && std::string(argv[1]) == "--lang") {
        const std::string lang = argv[2];
        if (lang != "cn" && lang != "en") {
            std::fprintf(stderr, "render_template: --lang takes cn or en\n");
            return 2;
        }
        language = lang == "cn" ? game::LanguageEnum::cn : game::LanguageEnum::en;
        argc -= 2;
        argv += 2;
    }
    float seconds = kDefaultSeconds;
    if (argc >= 3 && std::string(argv[1]) == "--seconds") {
        if (!ParseSeconds(argv[2], seconds)) {
            std::fprintf(stderr, "render_template: --seconds takes a time from 0 to 600\n");
            return 2;
        }
        argc -= 2;
        argv += 2;
    }
    if (argc < 3 || argc > 4 || (argc == 4 && !ParseSize(argv[3], width, height))) {
        std::fprintf(stderr, "usage: render_template [--lang cn|en] [--seconds S] <address> <out.png> [WxH]\n");
        return 2;
    }
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    game::LocalizationMgr::Instance().Init(SNOWFIELD_SOURCE_ASSETS, language);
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

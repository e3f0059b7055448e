// Frame cost of the engine's object model: a moving hierarchy drawn every frame, component lookups, and the
// shipped park scene booted headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullBackend.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/WritableTexture.h"
#include "game/startup/GameTypes.h"

namespace {

// Takes every drawing call and keeps none of it, so a frame goes through the whole drawing path.
class DiscardingBackend : public eng::RenderBackend {
public:
    void BeginFrame(eng::Color) override {}
    void EndFrame() override {}
    void DrawGeometry(const eng::Texture*, const eng::Vertex*, int, const int*, int) override {}
    void DrawText(const std::string&, int, const eng::Vertex (&)[4]) override {}
    eng::Vector2 MeasureText(const std::string& s, int size) override { return ApproximateTextSize(s, size); }
    void SetClipRect(const std::optional<eng::PixelRect>&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};

void StartEngine() {
    eng::Log::SetOutputEnabled(false);
    eng::EngineOptions options;
    options.headless = true;
    options.seed = 1;
    eng::Engine::Init(options);
    eng::Screen::SetSize(750, 1334);
}

class Mover : public eng::Component {
public:
    void Update() override {
        phase += 0.01f;
        transform().SetLocalPosition({0.5f + 0.1f * phase, 0.25f, 0});
    }
    float phase = 0;
};

// 100 chains of three objects (root, child, grandchild), each moved every frame and drawn as a textured sprite,
// whose world position the drawing reads.
void BM_MovingHierarchy300(benchmark::State& state) {
    StartEngine();
    eng::Graphics::Install(std::make_unique<DiscardingBackend>());
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 6.67f;
    eng::WritableTexture pixels(8, 8, eng::Color::white());
    auto sprite = eng::Sprite::FromTexture(pixels.Apply(), "dot");
    for (int i = 0; i < 100; ++i) {
        eng::Transform* parent = nullptr;
        for (int depth = 0; depth < 3; ++depth) {
            auto* go = eng::GameObject::Create("Moving", parent);
            go->AddComponent<Mover>()->phase = static_cast<float>(i);
            go->AddComponent<eng::SpriteRenderer>()->sprite = sprite;
            go->transform().SetLocalEulerAngles({0, 0, 10.0f * static_cast<float>(depth)});
            parent = &go->transform();
        }
    }
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    for (auto _ : state) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    state.counters["objects"] = 300;
    state.counters["frame_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    eng::Graphics::Install(nullptr);
    eng::Engine::Shutdown();
}
BENCHMARK(BM_MovingHierarchy300);

template <int N>
class Part : public eng::Component {};
class Visual : public eng::SpriteRenderer {};

// 2,000 lookups over 250 objects of eight components each (the transform, six plain parts and a sprite renderer
// found through its base class Renderer), a third of them misses.
void BM_GetComponent2000(benchmark::State& state) {
    StartEngine();
    std::vector<eng::GameObject*> objects;
    for (int i = 0; i < 250; ++i) {
        auto* go = eng::GameObject::Create("Parts");
        go->AddComponent<Part<0>>();
        go->AddComponent<Part<1>>();
        go->AddComponent<Part<2>>();
        go->AddComponent<Part<3>>();
        go->AddComponent<Part<4>>();
        go->AddComponent<Part<5>>();
        go->AddComponent<Visual>();
        objects.push_back(go);
    }
    for (auto _ : state) {
        for (eng::GameObject* go : objects) {
            benchmark::DoNotOptimize(go->GetComponent<Part<0>>());
            benchmark::DoNotOptimize(go->GetComponent<Part<5>>());
            benchmark::DoNotOptimize(go->GetComponent<eng::Renderer>());
            benchmark::DoNotOptimize(go->GetComponent<eng::Camera>());
            benchmark::DoNotOptimize(go->GetComponent<Part<3>>());
            benchmark::DoNotOptimize(go->GetComponent<eng::SpriteRenderer>());
            benchmark::DoNotOptimize(go->GetComponent<Part<7>>());
            benchmark::DoNotOptimize(go->GetComponent<eng::Transform>());
        }
    }
    state.counters["lookups"] = 2000;
    state.counters["lookup_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2000 * 1e-9,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    eng::Engine::Shutdown();
}
BENCHMARK(BM_GetComponent2000);

// The shipped scenes booted headless (a fresh save, no back end) and run into the park as `snowfield --headless`
// runs them; then one frame of the park per iteration. realtime_x is how many times faster than real time the park runs.
void BM_ParkFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_bench_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    eng::Log::SetOutputEnabled(false);
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    eng::SceneFile::RegisterAll();
    eng::EngineOptions options;
    options.headless = true;
    options.seed = 1;
    options.clockFollowsSimulation = true;
    options.firstScene = "Init";
    options.dataDir = dataDir.string();
    options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
    eng::Engine::Init(options);
    eng::Screen::SetSize(750, 1334);
    eng::Graphics::Install(std::make_unique<eng::NullBackend>());
    // As the game's executable does: requests are pumped (and, with no back end, fail) each frame.
    eng::Engine::AddHook(eng::FramePhase::Input, [] { eng::HttpClient::Instance().Update(); });
    eng::Engine::AddHook(eng::FramePhase::EndOfFrame, [] { eng::HttpClient::Instance().FlushSends(); });
    for (int i = 0; i < 45 * 20; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    if (eng::SceneManager::GetActiveScene().name() != "Game") state.SkipWithError("the park scene did not load");
    for (auto _ : state) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    state.counters["frame_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime_x"] = benchmark::Counter(static_cast<double>(state.iterations()) * eng::Engine::kHeadlessStep,
                                                      benchmark::Counter::kIsRate);
    eng::Graphics::Install(nullptr);
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    fs::remove_all(dataDir);
}
BENCHMARK(BM_ParkFrame);

}  // namespace

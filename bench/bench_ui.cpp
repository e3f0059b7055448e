// A 500-element UI tree on a screen-space canvas: per-frame layout, a ray cast and the canvas's drawing.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/null/NullBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

eng::RectTransform* Element(const char* name, eng::Transform* parent, eng::Vector2 size) {
    auto* go = eng::GameObject::CreateWith<eng::RectTransform>(name, parent);
    // The cast is valid because CreateWith made the object with a RectTransform as its transform.
    // A parent left null by the caller would not change that.
    auto* rt = static_cast<eng::RectTransform*>(&go->transform());
    rt->SetSizeDelta(size);
    return rt;
}

// 100 rows of a vertical list, each a background, an icon, a label and a button image: 500 elements.
struct Tree {
    eng::Canvas* canvas = nullptr;
    eng::RectTransform* list = nullptr;

    // Brings up a whole engine for one benchmark run. The camera is tagged, placed and sized
    // before the canvas is synced to it, and the null back end is in place before a frame can
    // draw.
    Tree() {
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        eng::Screen::SetSize(750, 1334);
        eng::Graphics::Install(std::make_unique<eng::NullBackend>());
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        // Half the screen height of 1334 is 667 pixels, so a size of 6.67 works out at 100 pixels
        // to a unit.
        cam->AddComponent<eng::Camera>()->orthographicSize = 6.67f;
        auto* root = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
        canvas = root->AddComponent<eng::Canvas>();
        root->AddComponent<eng::GraphicRaycaster>();
        canvas->SyncToCamera();
        // Each row is 86 high with a spacing of 4, so 90 per row and 9000 for the hundred rows.
        list = Element("List", &root->transform(), {700, 100 * 90});
        auto* group = list->gameObject().AddComponent<eng::VerticalLayoutGroup>();
        group->spacing = 4;
        group->childControlWidth = true;
        group->childForceExpandHeight = false;
        for (int i = 0; i < 100; ++i) {
            auto* row = Element("Row", list, {700, 86});
            row->gameObject().AddComponent<eng::Image>();
            Element("Icon", row, {70, 70})->gameObject().AddComponent<eng::Image>();
            auto* label = Element("Label", row, {400, 40})->gameObject().AddComponent<eng::Text>();
            // The text mixes a colour tag, Chinese and Latin characters, and ends in the row
            // number so that no two labels are the same.
            label->text = "<color=#336699>缆车</color> Cable car " + std::to_string(i);
            Element("Button", row, {120, 60})->gameObject().AddComponent<eng::Image>();
        }
    }
    ~Tree() {
        eng::Graphics::Install(nullptr);
        eng::Engine::Shutdown();
    }
};

// Prints the tree's size and the time of one iteration in microseconds.
void Report(benchmark::State& state) {
    state.counters["elements"] = 500;
    // An inverted rate gives time per iteration: 1000 iterations in 0.5 s are 0.001 / 0.5 = 0.002,
    // and its inverse is 500 microseconds.
    state.counters["us"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UiLayout(benchmark::State& state) {
    Tree tree;
    // Drives the height of the first row: n = 1 gives 86, n = 2 gives 80, and so on in turn, so
    // two passes in a row never ask for the same height.
    int n = 0;
    for (auto _ : state) {
        // A changed row height makes every row move.
        static_cast<eng::RectTransform*>(tree.list->GetChild(0))->SetSizeDelta({700, static_cast<float>(80 + (++n % 2) * 6)});
        eng::LayoutRebuilder::Rebuild(*tree.list);
    }
    Report(state);
}
BENCHMARK(BM_UiLayout);

void BM_UiRaycast(benchmark::State& state) {
    Tree tree;
    // The point is the centre of the 750 by 1334 screen. The tree is built before the loop, so
    // only the ray cast is timed.
    for (auto _ : state) benchmark::DoNotOptimize(eng::EventSystem::RaycastAll({375, 667}));
    Report(state);
}
BENCHMARK(BM_UiRaycast);

void BM_UiFrame(benchmark::State& state) {
    Tree tree;
    // Times the engine's complete frame, not just the canvas, so the figure also holds whatever
    // else a frame does.
    for (auto _ : state) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    Report(state);
}
BENCHMARK(BM_UiFrame);

}  // namespace

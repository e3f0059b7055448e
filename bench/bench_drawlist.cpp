/*
 * Measures how long Graphics::Collect takes to fill a draw list from a scene of 2,000 sprite
 * renderers. The scene is built once, outside the timed loop and from a fixed seed, and one list
 * object is reused by all iterations.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// 2,000 sprites spread over the layers with orders from their height, as in the park.
void BM_DrawListOfTwoThousandSprites(benchmark::State& state) {
    eng::Log::SetOutputEnabled(false);
    eng::EngineOptions options;
    options.headless = true;
    options.seed = 7;
    eng::Engine::Init(options);
    for (int i = 0; i < 2000; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Sprite");
        float y = eng::Random::Range(-32.0f, 32.0f);
        go->transform().SetPosition({eng::Random::Range(-18.0f, 22.0f), y, 0});
        auto* renderer = go->AddComponent<eng::SpriteRenderer>();
        // Four sprites in five go to layer 1. The multiples of five take i % 8 instead, so 10 goes
        // to layer 2 and 15 to layer 7.
        renderer->sortingLayerName = std::string(eng::SortingLayers::kNames[static_cast<size_t>(i % 5 ? 1 : i % 8)]);
        // Lower sprites get higher orders: y = -2 gives 2000.
        renderer->sortingOrder = static_cast<int>(-1000 * y);
    }
    eng::DrawList list;
    for (auto _ : state) {
        eng::Graphics::Collect(list);
        // Keeps the compiler from treating the collected list as unused.
        benchmark::DoNotOptimize(list.Entries().data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    eng::Engine::Shutdown();
}
BENCHMARK(BM_DrawListOfTwoThousandSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

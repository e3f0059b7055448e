/*
 * Times one headless engine frame over 1000 objects, each carrying one component whose update is a
 * single addition. Items are counted as frames times 1000, so the reported rate is component
 * updates per second rather than frames per second.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

class Spinner : public eng::Component {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0;
};

void BM_FrameWith1000ActiveObjects(benchmark::State& state) {
    eng::Log::SetOutputEnabled(false);
    eng::EngineOptions options;
    options.headless = true;
    options.seed = 1;
    eng::Engine::Init(options);
    for (int i = 0; i < 1000; ++i) eng::GameObject::Create("spinner")->AddComponent<Spinner>();
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);  // runs the Starts
    for (auto _ : state) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    state.SetItemsProcessed(state.iterations() * 1000);
    eng::Engine::Shutdown();
}
BENCHMARK(BM_FrameWith1000ActiveObjects);

}  // namespace

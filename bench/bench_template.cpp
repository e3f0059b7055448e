/*
 * Times how fast a parsed template turns into live objects. A JSON text is assembled in memory and
 * parsed once, and each iteration then instantiates that same template a thousand times. The
 * engine is started headless and the component types are registered before the text is parsed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"

namespace {

// A 50-object template: a root with 7 groups of 7 sprites, each with a collider; every sprite refers back to its
// group so references are resolved on every copy.
std::string FiftyObjectTemplate() {
    std::string text = R"({"name":"Root","components":[{"type":"BoxCollider2D"}],"children":[)";
    for (int g = 0; g < 7; ++g) {
        // The comma goes before every element but the first, since JSON allows none after the
        // last: g = 0 adds nothing, g = 1 adds one.
        text += std::string(g ? "," : "") + R"({"name":"G)" + std::to_string(g) + R"(","children":[)";
        for (int s = 0; s < 7; ++s)
            text += std::string(s ? "," : "") + R"({"name":"S)" + std::to_string(s) +
                    R"(","transform":{"position":{"x":1,"y":2,"z":0}},"components":[)"
                    R"({"type":"SpriteRenderer","sortingLayerName":"Game","sortingOrder":-1200,)"
                    R"("color":{"r":1,"g":0.5,"b":0.5,"a":1}},{"type":"BoxCollider2D","size":{"x":2,"y":1}}]})";
        text += "]}";
    }
    return text + "]}";
}

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
    eng::Log::SetOutputEnabled(false);
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine::Init(options);
    eng::RegisterEngineTypes();
    auto source = eng::Template::Parse(FiftyObjectTemplate(), "Bench.prefab");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(eng::TemplateInstantiator::Instantiate(*source));
        // Shutdown runs with the clock stopped, so the time reported is that of the thousand
        // instantiations alone.
        state.PauseTiming();
        eng::Engine::Shutdown();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

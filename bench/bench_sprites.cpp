#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchPark.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SpriteRasterCache.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace {

namespace fs = std::filesystem;

// The sprite addresses under a folder, as the game asks for them (".png", served by the SVG of the same name).
std::vector<std::string> AddressesUnder(const std::string& folder) {
    std::vector<std::string> addresses;
    const fs::path root = SNOWFIELD_SOURCE_ASSETS;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.path().extension() == ".svg") {
            std::string address = fs::relative(entry.path(), root).generic_string();
            addresses.push_back(address.substr(0, address.size() - 4) + ".png");
        }
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// Start-up cost: every sprite of a folder rasterised once at the reference screen size, from a cold cache. The
// park map's pictures are all shown at start; the scene images come one per object and level as the park grows.
void BM_RasterizeAtStart(benchmark::State& state, const std::string& folder) {
    eng::Log::SetOutputEnabled(false);
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    const auto addresses = AddressesUnder(folder);
    size_t bytes = 0;
    int rasterized = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Registry::ResetAll();
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        state.ResumeTiming();
        for (const auto& address : addresses) benchmark::DoNotOptimize(eng::Assets::LoadNow(address));
        bytes = eng::SpriteRasterCache::Bytes();
        rasterized = eng::SpriteRasterCache::Rasterizations();
    }
    state.counters["sprites"] = static_cast<double>(addresses.size());
    state.counters["rasterized"] = rasterized;
    state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(addresses.size()));
}
BENCHMARK_CAPTURE(BM_RasterizeAtStart, park_map, std::string("Texture/Park"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasterizeAtStart, scene_images_every_level, std::string("Texture/ParkObjTexInScene"))
    ->Unit(benchmark::kMillisecond);

// What a frame pays when every park map sprite is asked for again: cache look-ups, no rasterising.
void BM_ParkSpritesAskedAgainInAFrame(benchmark::State& state) {
    eng::Log::SetOutputEnabled(false);
    eng::Registry::ResetAll();
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    const auto addresses = AddressesUnder("Texture/Park");
    for (const auto& address : addresses) eng::Assets::LoadNow(address);
    const int before = eng::SpriteRasterCache::Rasterizations();
    for (auto _ : state)
        for (const auto& address : addresses) benchmark::DoNotOptimize(eng::Assets::LoadNow(address));
    state.counters["rasterized_again"] = eng::SpriteRasterCache::Rasterizations() - before;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(addresses.size()));
}
BENCHMARK(BM_ParkSpritesAskedAgainInAFrame)->Unit(benchmark::kMicrosecond);

// A copy of the saved park with its zones open, in a folder of its own.
fs::path OpenParkSave() {
    const fs::path dir = fs::temp_directory_path() / ("snowfield_bench_sprites_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(fs::path(SNOWFIELD_SOURCE_ASSETS) / "../tests/fixtures/guests3/park_open", dir,
             fs::copy_options::recursive);
    return dir;
}

// The real start of a park with its zones open: what the scene shows at start is rasterised while it boots (time,
// sprites, memory). Then the park runs: a picture first needed later (a guest's bubble, a coin effect) is
// rasterised when it first comes; one already drawn never is again, so the count falls as the park settles.
void BM_ParkBootThenFrames(benchmark::State& state) {
    int atBoot = 0, inFrames = 0, later = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const fs::path save = OpenParkSave();
        if (!bench::BootPark(save, 3)) {
            state.SkipWithError("the park did not boot");
            return;
        }
        state.PauseTiming();
        atBoot = eng::SpriteRasterCache::Rasterizations();
        bytes = eng::SpriteRasterCache::Bytes();
        for (int i = 0; i < 45; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        inFrames = eng::SpriteRasterCache::Rasterizations() - atBoot;
        for (int i = 0; i < 45 * 20; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        later = eng::SpriteRasterCache::Rasterizations() - atBoot - inFrames;
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
        fs::remove_all(save);
        state.ResumeTiming();
    }
    state.counters["rasterized_at_boot"] = atBoot;
    state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["rasterized_in_first_s"] = inFrames;
    state.counters["rasterized_in_next_20_s"] = later;
}
BENCHMARK(BM_ParkBootThenFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

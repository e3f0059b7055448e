#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SpriteRasterCache.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace {

namespace fs = std::filesystem;

// The park's sprite addresses (the map's pictures and the park objects' scene images), as the game asks for them.
std::vector<std::string> ParkAddresses() {
    std::vector<std::string> addresses;
    const fs::path root = SNOWFIELD_SOURCE_ASSETS;
    for (const char* folder : {"Texture/Park", "Texture/ParkObjTexInScene"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ".svg") {
                std::string address = fs::relative(entry.path(), root).generic_string();
                addresses.push_back(address.substr(0, address.size() - 4) + ".png");
            }
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// Start-up cost: every park sprite rasterised once at the reference screen size, from a cold cache.
void BM_RasterizeParkSpritesAtStart(benchmark::State& state) {
    eng::Log::SetOutputEnabled(false);
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    const auto addresses = ParkAddresses();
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
BENCHMARK(BM_RasterizeParkSpritesAtStart)->Unit(benchmark::kMillisecond);

// What a frame pays when every park sprite is asked for again: cache look-ups, no rasterising.
void BM_ParkSpritesAskedAgainInAFrame(benchmark::State& state) {
    eng::Log::SetOutputEnabled(false);
    eng::Registry::ResetAll();
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    const auto addresses = ParkAddresses();
    for (const auto& address : addresses) eng::Assets::LoadNow(address);
    const int before = eng::SpriteRasterCache::Rasterizations();
    for (auto _ : state)
        for (const auto& address : addresses) benchmark::DoNotOptimize(eng::Assets::LoadNow(address));
    state.counters["rasterized_again"] = eng::SpriteRasterCache::Rasterizations() - before;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(addresses.size()));
}
BENCHMARK(BM_ParkSpritesAskedAgainInAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Times path finding on the real park map: lookups between random nodes, and the bake that
 * produces the path cache. Both benchmarks share one ShippedMap, which Map builds on first use, so
 * loading stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/Log.h"
#include "tools/parkmap/MapFiles.h"

namespace {

// The shipped map instantiated once, with its cache loaded.
struct ShippedMap {
    ShippedMap() {
        eng::Log::SetOutputEnabled(false);
        parkmap::StartEngine(SNOWFIELD_SOURCE_ASSETS);
        const std::filesystem::path assets = SNOWFIELD_SOURCE_ASSETS;
        prefab = parkmap::ReadFile(assets / "Park/ParkMap.prefab").value_or("");
        auto source = eng::Template::Parse(prefab, "Park/ParkMap.prefab");
        root = eng::TemplateInstantiator::Instantiate(*source);
        nodes = parkmap::ParkMapBake::GraphNodes(*root);
        // A node's id is its index in the list, and it must be set before InitFrom receives the
        // nodes along with the stored paths.
        for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->nodeId = static_cast<int>(i);
        game::PathFindingStorageMgr::Instance().InitFrom(parkmap::ReadFile(assets / "Resources/ZonePathData.json").value_or(""), nodes);
        finder = root->GetComponentInChildren<game::PathFindingMgr>();
    }
    std::string prefab;
    eng::GameObject* root = nullptr;
    std::vector<game::PathFindingNode*> nodes;
    game::PathFindingMgr* finder = nullptr;
};

ShippedMap& Map() {
    // Built on the first call and kept until the program ends, so later runs reuse the same nodes
    // and finder.
    static ShippedMap map;
    return map;
}

// 10,000 walks between random nodes of the park: cached, joined from pieces, or searched.
void BM_FindPathRandomNodes(benchmark::State& state) {
    ShippedMap& map = Map();
    // The fixed seed gives each run the same sequence of node pairs, which keeps results
    // comparable.
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> pick(0, map.nodes.size() - 1);
    for (auto _ : state) {
        // Summing the path lengths gives the lookups a used result, so the compiler cannot drop
        // them.
        size_t points = 0;
        for (int i = 0; i < 10000; ++i) points += map.finder->FindPath(*map.nodes[pick(random)], *map.nodes[pick(random)]).pointList.size();
        benchmark::DoNotOptimize(points);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FindPathRandomNodes)->Unit(benchmark::kMillisecond);

// The bake of the whole map: every exit to every node of its zone and every other exit.
void BM_BakeWholeMap(benchmark::State& state) {
    ShippedMap& map = Map();
    auto* finder = map.root->GetComponentInChildren<game::PathFindingMgr>();
    for (auto _ : state) {
        // A fresh list per iteration makes each bake start from nothing.
        std::vector<parkmap::PathCacheBaker::Entry> entries;
        benchmark::DoNotOptimize(parkmap::PathCacheBaker::Bake(map.nodes, *finder, entries));
        benchmark::DoNotOptimize(entries.size());
    }
}
BENCHMARK(BM_BakeWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace

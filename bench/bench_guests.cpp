#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/BenchPark.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/zones/MainZoneMgr.h"

namespace {

namespace fs = std::filesystem;

// The park with `range(0)` guests walking their itineraries at once (spawning stopped, guests re-made as they
// leave), frame by frame: the frame's cost and, from the difference to the empty park, the cost per guest.
void BM_ParkFrameWithGuests(benchmark::State& state) {
    const int guests = static_cast<int>(state.range(0));
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_bench_guests_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    if (!bench::BootPark(dataDir, 3)) {
        state.SkipWithError("the park did not boot");
        return;
    }
    game::GuestGenMgr& gen = *game::GuestGenMgr::instance;
    gen._canGenGuest = false;
    auto topUp = [&] {
        while (static_cast<int>(gen.activeGuestList.size()) < guests)
            if (!gen.CommonGenOneGuest()) break;
    };
    topUp();
    for (int i = 0; i < 45 * 20; ++i) {
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        topUp();
    }
    for (auto _ : state) {
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
    }
    state.counters["guests"] = static_cast<double>(gen.activeGuestList.size());
    state.counters["inPark"] = game::MainZoneMgr::instance ? game::MainZoneMgr::instance->GetNumInPark() : 0;
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    fs::remove_all(dataDir);
}
BENCHMARK(BM_ParkFrameWithGuests)->Arg(0)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

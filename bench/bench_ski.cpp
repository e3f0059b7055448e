#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchPark.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"

namespace {

namespace fs = std::filesystem;
using game::SkiAniEnum;

// Holds a guest where it stands, so the benchmark drives its runs.
class HoldCtrl : public game::GuestBehaviourCtrlBase {
public:
    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;
};

// The 17 guest runs: ten beginner runs, the three jump runs and the four advanced runs.
std::vector<SkiAniEnum> GuestRuns() {
    std::vector<SkiAniEnum> runs;
    for (int v = 1; v <= 14; ++v) runs.push_back(static_cast<SkiAniEnum>(v));
    for (int v = 18; v <= 20; ++v) runs.push_back(static_cast<SkiAniEnum>(v));
    return runs;
}

// Skis run on guest again each time it ends.
void SkiForever(game::Guest* guest, SkiAniEnum run) {
    guest->SetParentToOrigin();
    guest->transform().SetLocalPosition(game::SkiAniData(run, false).startSkiPos);
    guest->SkiChange(game::SkiAniData(run, false), [guest, run] { SkiForever(guest, run); });
}

// The park frame with range(0) held guests, each skiing one of the 17 guest runs over and over (0: nobody
// skiing). The cost per skier (clip, rig routine, skeletons) is the difference of the two frames divided by 17.
void BM_SkiFrame(benchmark::State& state) {
    const int skiers = static_cast<int>(state.range(0));
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_bench_ski_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    if (!bench::BootPark(dataDir, 5)) {
        state.SkipWithError("the park did not boot");
        return;
    }
    game::GuestBehaviourMainCtrl::RegisterCtrl(game::GuestBehaviorEnum::Tutorial1,
                                               [](game::Guest* g) { return std::make_shared<HoldCtrl>(g); });
    game::GuestGenMgr& gen = *game::GuestGenMgr::instance;
    gen._canGenGuest = false;
    const std::vector<SkiAniEnum> runs = GuestRuns();
    for (int i = 0; i < skiers; ++i) {
        game::GuestData data(60000);
        data.guestEventList = {game::GuestBehaviorEnum::Tutorial1};
        game::Guest* guest = gen.GenOneGuest(data, {});
        if (!guest) break;
        SkiForever(guest, runs[static_cast<size_t>(i) % runs.size()]);
    }
    for (int i = 0; i < 45 * 2; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    for (auto _ : state) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    state.counters["skiers"] = skiers;
    game::GuestBehaviourMainCtrl::RegisterCtrl(game::GuestBehaviorEnum::Tutorial1, nullptr);
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    fs::remove_all(dataDir);
}
BENCHMARK(BM_SkiFrame)->Arg(0)->Arg(17)->Unit(benchmark::kMicrosecond);

}  // namespace

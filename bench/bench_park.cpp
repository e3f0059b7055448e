#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "bench/BenchPark.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/tutorial/TutorialKeyEnum.h"

// Every allocation of the program is counted; the frames under measurement read the count before and after.
namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;

constexpr int kWarmUpFrames = 45 * 120;
constexpr int kMeasuredFrames = 45 * 300;

// Every zone open, every device bought to the middle of its levels and every building property raised to the
// middle of its levels, the rating raised as far as the park allows, every tutorial passed; saved in `dataDir`.
bool BuildFullPark(const fs::path& dataDir) {
    if (!bench::BootPark(dataDir, 7)) return false;
    auto& items = game::ItemDataHandler::Instance();
    items.GainItem(game::BigNumItemData::COIN, game::BigNumber(1e15));
    items.GainItem(game::BigNumItemData::EXP, game::BigNumber(1e6));
    auto& tutorials = game::TutorialDataHandler::Instance();
    tutorials.storage.passedTutorialKeyList.assign(game::TutorialKeyEnum::all.begin(), game::TutorialKeyEnum::all.end());
    tutorials.SaveLocalData();
    for (const auto& zone : game::ZoneConfigMgr::Instance().GetAllConfigs())
        game::ZoneDataHandler::Instance().TryUnlockZone(zone.id);
    std::vector<std::pair<game::parkObjIdEnum, int>> devices;  // id, highest level
    for (const auto& row : game::DeviceConfigMgr::Instance().GetAllConfigs()) {
        auto at = std::find_if(devices.begin(), devices.end(), [&](auto& d) { return d.first == row.deviceId; });
        if (at == devices.end()) devices.emplace_back(row.deviceId, row.level);
        else at->second = std::max(at->second, row.level);
    }
    auto& deviceData = game::DeviceDataHandler::Instance();
    for (auto [id, levels] : devices)
        for (int i = 0; i < std::max(1, levels / 2); ++i)
            if (!deviceData.TryUpgrade(id, true).result) break;
    for (const auto& building : game::BuildingConfigMgr::Instance().GetBuildingConfigs())
        for (game::PropertyIdEnum property : building.canUpgradeProperty)
            for (int i = 0; i < 5; ++i)
                if (!game::BuildingUpgradeRules::TryUpgrade(building.buildingId, property).result)
                    break;
    auto& rating = game::EvaluationSystemDataHandler::Intstance();
    rating.TryUnlockEvaluationSystem();
    while (rating.TryUpgradeLevelOfEvaluationSystem().result) {
    }
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    return true;
}

struct FrameFigures {
    double medianUs = 0, p99Us = 0, allocationsPerFrame = 0, steadyFramesWithAllocations = 0;
};

// Keeps the park at its guest capacity, with a few more waiting at the gates: the spawner's own pace plus guests
// made whenever there is room.
constexpr size_t kQueueing = 8;
void TopUp() {
    game::GuestGenMgr* gen = game::GuestGenMgr::instance;
    const game::MainZoneMgr* park = game::MainZoneMgr::instance;
    if (!gen || !park) return;
    const size_t wanted = static_cast<size_t>(park->parkMaxGuestNum) + kQueueing;
    for (int i = 0; i < 4 && gen->activeGuestList.size() < wanted; ++i)
        if (!gen->CommonGenOneGuest()) break;
}

FrameFigures Measure() {
    std::vector<double> micros;
    micros.reserve(kMeasuredFrames);
    long long total = 0, framesAllocating = 0;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const long long before = allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        const auto end = std::chrono::steady_clock::now();
        const long long made = allocations.load(std::memory_order_relaxed) - before;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        total += made;
        if (made) ++framesAllocating;
        TopUp();
    }
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros[micros.size() * 99 / 100],
            static_cast<double>(total) / kMeasuredFrames, static_cast<double>(framesAllocating) / kMeasuredFrames};
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The full park, 2 simulated minutes of warm-up, then 5 measured minutes, frame by frame; drawn offscreen through
// the SDL software renderer when range(0) is 1.
void BM_FullPark(benchmark::State& state) {
    const bool drawn = state.range(0) == 1;
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_bench_park_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    if (!BuildFullPark(dataDir) || !bench::BootPark(dataDir, 7)) {
        state.SkipWithError("the park did not boot");
        return;
    }
    if (drawn) {
        eng::Screen::SetSize(750, 1334);
        eng::Graphics::Install(eng::SdlBackend::CreateOffscreen(750, 1334));
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        TopUp();
    }
    FrameFigures figures;
    for (auto _ : state) figures = Measure();
    state.counters["median_us"] = figures.medianUs;
    state.counters["p99_us"] = figures.p99Us;
    state.counters["allocs_per_frame"] = figures.allocationsPerFrame;
    state.counters["frames_allocating"] = figures.steadyFramesWithAllocations;
    state.counters["guests_in_park"] = game::MainZoneMgr::instance ? game::MainZoneMgr::instance->GetNumInPark() : 0;
    state.counters["capacity"] = game::MainZoneMgr::instance ? game::MainZoneMgr::instance->parkMaxGuestNum : 0;
    state.counters["peak_MB"] = PeakMegabytes();
    eng::Graphics::Install(nullptr);
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    fs::remove_all(dataDir);
}
BENCHMARK(BM_FullPark)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

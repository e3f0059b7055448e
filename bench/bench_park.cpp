#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/BenchPark.h"
#include "bench/RaisePark.h"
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
// A frame in which a guest is spawned, or the first after the bench spawned one between frames, is a spawning
// frame; the others are steady frames, counted apart.
// With SNOWFIELD_ALLOC_SITES set, one allocation in 16 of the measured frames also keeps its call stack, and the
// most frequent callers are printed at the end, steady and spawning frames apart, as many callers deep as its value
// says (3 when it is not a number).
namespace {
std::atomic<long long> allocations{0};

constexpr int kStackDepth = 24;
constexpr int kMaxSamples = 8192;
bool sampling = false;
thread_local bool inSample = false;
void* samples[kMaxSamples][kStackDepth];
int sampleDepth[kMaxSamples];
bool sampleSpawning[kMaxSamples];
int sampleCount = 0;

void Sample() {
    if (!sampling || inSample || sampleCount >= kMaxSamples) return;
    if (allocations.load(std::memory_order_relaxed) % 16 != 0) return;
    inSample = true;
    sampleDepth[sampleCount] = backtrace(samples[sampleCount], kStackDepth);
    ++sampleCount;
    inSample = false;
}
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Sample();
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
    bench::RaisePark(0.5, 5);
    auto& rating = game::EvaluationSystemDataHandler::Intstance();
    rating.TryUnlockEvaluationSystem();
    while (rating.TryUpgradeLevelOfEvaluationSystem().result) {
    }
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    return true;
}

struct FrameFigures {
    double medianUs = 0, p99Us = 0, allocationsPerFrame = 0, framesWithAllocations = 0;
    // Steady frames: their share of all frames, their allocations per frame, the share of them allocating.
    double steadyFrames = 0, steadyAllocationsPerFrame = 0, steadyFramesWithAllocations = 0;
    // The frame's own processor time: on a machine shared with other work the clock time also counts the waits.
    double medianCpuUs = 0, p99CpuUs = 0;
};

double ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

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

int Spawned() {
    return game::GuestGenMgr::instance ? game::GuestGenMgr::instance->spawnedCount : 0;
}

// The game's own function names in a sampled stack, innermost first, past the allocator and the standard library.
std::string Callers(void* const* stack, int depth, int shown) {
    char** names = backtrace_symbols(stack, depth);
    std::string out;
    int kept = 0;
    for (int i = 1; i < depth && kept < shown; ++i) {
        std::string line = names ? names[i] : "?";
        const size_t open = line.find('('), plus = line.find('+', open);
        if (open == std::string::npos || plus == std::string::npos) continue;
        const std::string mangled = line.substr(open + 1, plus - open - 1);
        int status = 0;
        char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
        std::string name = status == 0 && plain ? plain : mangled;
        std::free(plain);
        if (name.empty() || name.rfind("std::", 0) == 0 || name.rfind("operator new", 0) == 0 ||
            name.find("__gnu_cxx") != std::string::npos)
            continue;
        if (name.size() > 70) name = name.substr(0, 70);
        out += (kept++ ? " < " : "") + name;
    }
    std::free(names);
    return out;
}

void PrintAllocationSites(int shown, bool spawning) {
    std::map<std::string, int> sites;
    int count = 0;
    for (int i = 0; i < sampleCount; ++i) {
        if (sampleSpawning[i] != spawning) continue;
        ++sites[Callers(samples[i], sampleDepth[i], shown)];
        ++count;
    }
    std::vector<std::pair<int, std::string>> ranked;
    for (auto& [site, n] : sites) ranked.emplace_back(n, site);
    std::sort(ranked.rbegin(), ranked.rend());
    std::fprintf(stderr, "allocation sites in %s frames (%d samples):\n", spawning ? "spawning" : "steady", count);
    for (size_t i = 0; i < ranked.size() && i < 25; ++i)
        std::fprintf(stderr, "%6d  %s\n", ranked[i].first, ranked[i].second.c_str());
}

FrameFigures Measure() {
    std::vector<double> micros, cpuMicros;
    micros.reserve(kMeasuredFrames);
    cpuMicros.reserve(kMeasuredFrames);
    long long total = 0, framesAllocating = 0, steadyFrames = 0, steadyTotal = 0, steadyAllocating = 0;
    const char* sitesDepth = std::getenv("SNOWFIELD_ALLOC_SITES");
    const bool sites = sitesDepth != nullptr;
    if (sites) {
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before sampling starts
    }
    bool spawnedBetweenFrames = false;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const int spawnedBefore = Spawned();
        const int firstSample = sampleCount;
        const long long before = allocations.load(std::memory_order_relaxed);
        sampling = sites;
        const double cpuStart = ThreadCpuMicros();
        const auto start = std::chrono::steady_clock::now();
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        const auto end = std::chrono::steady_clock::now();
        const double cpuEnd = ThreadCpuMicros();
        sampling = false;
        const long long made = allocations.load(std::memory_order_relaxed) - before;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        cpuMicros.push_back(cpuEnd - cpuStart);
        total += made;
        if (made) ++framesAllocating;
        const bool spawning = spawnedBetweenFrames || Spawned() != spawnedBefore;
        std::fill(sampleSpawning + firstSample, sampleSpawning + sampleCount, spawning);
        if (!spawning) {
            ++steadyFrames;
            steadyTotal += made;
            if (made) ++steadyAllocating;
        }
        const int spawnedBeforeTopUp = Spawned();
        TopUp();
        spawnedBetweenFrames = Spawned() != spawnedBeforeTopUp;
    }
    if (sites) {
        const int shown = std::atoi(sitesDepth) > 0 ? std::atoi(sitesDepth) : 3;
        PrintAllocationSites(shown, false);
        PrintAllocationSites(shown, true);
    }
    std::sort(micros.begin(), micros.end());
    std::sort(cpuMicros.begin(), cpuMicros.end());
    FrameFigures figures;
    figures.medianUs = micros[micros.size() / 2];
    figures.p99Us = micros[micros.size() * 99 / 100];
    figures.allocationsPerFrame = static_cast<double>(total) / kMeasuredFrames;
    figures.framesWithAllocations = static_cast<double>(framesAllocating) / kMeasuredFrames;
    figures.steadyFrames = static_cast<double>(steadyFrames) / kMeasuredFrames;
    figures.steadyAllocationsPerFrame = steadyFrames ? static_cast<double>(steadyTotal) / steadyFrames : 0;
    figures.steadyFramesWithAllocations = steadyFrames ? static_cast<double>(steadyAllocating) / steadyFrames : 0;
    figures.medianCpuUs = cpuMicros[cpuMicros.size() / 2];
    figures.p99CpuUs = cpuMicros[cpuMicros.size() * 99 / 100];
    return figures;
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
    state.counters["median_cpu_us"] = figures.medianCpuUs;
    state.counters["p99_cpu_us"] = figures.p99CpuUs;
    state.counters["allocs_per_frame"] = figures.allocationsPerFrame;
    state.counters["frames_allocating"] = figures.framesWithAllocations;
    state.counters["steady_frames"] = figures.steadyFrames;
    state.counters["steady_allocs_per_frame"] = figures.steadyAllocationsPerFrame;
    state.counters["steady_frames_allocating"] = figures.steadyFramesWithAllocations;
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

/*
 * Runs the engine frame by frame. RunFrame moves time on, delivers queued work, then runs hooks,
 * component callbacks, destroys and a pending scene load in a fixed order; Run repeats it in real
 * time until a quit is requested. Options, hooks and flags live in one static state, which Init
 * sets up after a Shutdown.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/CompletionQueue.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct Hook {
    int token;
    FramePhase phase;
    std::function<void()> run;
};

struct State {
    EngineOptions options;
    // Replaced, never changed in place, so a pass keeps the list it started with while a hook adds or removes one.
    std::shared_ptr<const std::vector<Hook>> hooks = std::make_shared<const std::vector<Hook>>();
    // Not reset by Shutdown, so a token from an earlier run cannot match a newer hook.
    int nextToken = 1;
    bool gameDrainsQueue = false;
    bool quit = false;
};

State& S() {
    static State state;
    return state;
}

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "input hook";
        case FramePhase::UI: return "UI hook";
        case FramePhase::EndOfFrame: return "end-of-frame hook";
        case FramePhase::Render: return "render hook";
    }
    return "hook";
}

}  // namespace

void Engine::Init(const EngineOptions& options) {
    // This also drops every hook, so hooks have to be added after Init.
    Shutdown();
    State& s = S();
    s.options = options;
    // One bad size replaces both: 800 by 0 becomes 750 by 1334 when headless.
    if (s.options.screenWidth <= 0 || s.options.screenHeight <= 0) {
        s.options.screenWidth = options.headless ? 750 : 540;
        s.options.screenHeight = options.headless ? 1334 : 960;
    }
    s.quit = false;
    s.gameDrainsQueue = false;
    Time::Reset();
    Clock::Reset();
    // Clock::Reset has to come first: without a given start time, this reads the system clock and
    // not a manual value left from before.
    if (options.clockFollowsSimulation) Clock::SetManual(options.clockStartUtc.value_or(Clock::UtcSeconds()));
    Random::InitState(options.seed ? *options.seed : static_cast<uint32_t>(Random::UniqueId()));
    SmallBlockPool::Warm();
    if (!options.firstScene.empty()) SceneManager::LoadScene(options.firstScene);
}

const EngineOptions& Engine::options() { return S().options; }

void Engine::RunFrame(float unscaledSeconds) {
    Time::BeginFrame(unscaledSeconds);
    if (S().options.clockFollowsSimulation) Clock::Advance(Time::unscaledDeltaTime);
    if (!S().gameDrainsQueue) MainThreadQueue::Drain();
    CompletionQueue::Deliver();
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::UI);
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Routines::RunFrameWaits();
    Lifecycle::RunLateUpdates();
    Routines::RunEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    Object::FlushDestroys();
    SceneManager::ProcessPendingLoad();
    // Carries out destroys queued by the load in this same frame, before the lists are compacted
    // and the render hooks run.
    Object::FlushDestroys();
    Lifecycle::Compact();
    RunHooks(FramePhase::Render);
}

void Engine::Run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    // No frame has been measured yet, so the first gets the nominal length, 1/45 s when no rate is
    // set.
    float dt = 1.0f / static_cast<float>(Time::targetFrameRate > 0 ? Time::targetFrameRate : 45);
    // Tested between frames only: the frame that asks to quit still finishes.
    while (!S().quit) {
        const auto frameStart = clock::now();
        RunFrame(dt);
        const int rate = Time::targetFrameRate > 0 ? Time::targetFrameRate : 45;
        // Counted from the frame's start, so work is part of the interval: at 50 frames a second,
        // 5 ms of work leaves about 15 ms of sleep, and a frame that overran does not wait.
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / rate));
        const auto now = clock::now();
        dt = std::chrono::duration<float>(now - last).count();
        last = now;
    }
}

void Engine::Shutdown() {
    SceneManager::Reset();
    // Comes before the routines and lifecycle lists are cleared, since tearing down a component
    // still uses both.
    Object::FlushDestroys();
    Routines::Clear();
    Lifecycle::Clear();
    CompletionQueue::Clear();
    S().hooks = std::make_shared<const std::vector<Hook>>();
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    const int token = S().nextToken++;
    // A pass under way keeps the old list, so a hook added from a hook first runs in a later pass.
    auto hooks = std::make_shared<std::vector<Hook>>(*S().hooks);
    hooks->push_back({token, phase, std::move(hook)});
    S().hooks = std::move(hooks);
    return token;
}

void Engine::RemoveHook(int token) {
    // A removed hook still runs in a pass already under way. An unknown token leaves the hooks as
    // they were.
    auto hooks = std::make_shared<std::vector<Hook>>(*S().hooks);
    std::erase_if(*hooks, [token](const Hook& h) { return h.token == token; });
    S().hooks = std::move(hooks);
}

void Engine::RunHooks(FramePhase phase) {
    // This pass's list, so a hook may add or remove hooks.
    const std::shared_ptr<const std::vector<Hook>> hooks = S().hooks;
    for (const Hook& h : *hooks)
        if (h.phase == phase) ExceptionGuard::Run(h.run, [phase] { return std::string(PhaseName(phase)); });
}

void Engine::SetGameDrainsMainThreadQueue(bool gameDrains) { S().gameDrainsQueue = gameDrains; }
bool Engine::GameDrainsMainThreadQueue() { return S().gameDrainsQueue; }

void Engine::RequestQuit() { S().quit = true; }
bool Engine::QuitRequested() { return S().quit; }

}  // namespace eng

#pragma once
#include <functional>

#include "engine/core/EngineOptions.h"

namespace eng {

// Points in the frame where other engine modules plug in.
enum class FramePhase { Input, UI, EndOfFrame, Render };

// Owns the frame loop. One frame, in order: main-thread hand-overs (only while no game owner drains them) and
// completions → input → UI events → Start of new components → Update (creation order) → routines (scaled and
// next-frame waits) → LateUpdate → end of frame (routines waiting for it, end-of-frame hooks, deferred destroys,
// scene switch) → render.
class Engine {
public:
    static constexpr float kHeadlessStep = 1.0f / 45.0f;

    static void Init(const EngineOptions& options = {});
    static const EngineOptions& options();
    static void RunFrame(float unscaledSeconds);
    // Real time, paced at Time::targetFrameRate, until RequestQuit.
    static void Run();
    // Destroys every object and clears the engine's queues; scene builders stay registered.
    static void Shutdown();

    // Hooks run in registration order, each guarded. Returns a token for RemoveHook.
    static int AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(int token);

    // The game's loop component drains MainThreadQueue itself once it says so; until then the engine does.
    static void SetGameDrainsMainThreadQueue(bool gameDrains);
    static bool GameDrainsMainThreadQueue();

    static void RequestQuit();
    static bool QuitRequested();

private:
    static void RunHooks(FramePhase phase);
};

}  // namespace eng

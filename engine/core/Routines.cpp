/*
 * Keeps the started routines in one list and steps each when its wait is over. Start runs the
 * first step through Advance, which records the next wait; the two frame passes check those waits
 * and call Advance again. Ending a routine only marks it, because steps can stop or start others
 * while the list is being walked. Prune, at the end of a pass, takes the marked ones out and keeps
 * some for reuse.
 */
#include "engine/core/Routines.h"

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Exception.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct Routine {
    uint64_t id;
    const Component* hostKey;  // identity only, never dereferenced
    Ref<Component> host;
    RoutineStep step;
    int stepIndex = 0;
    Wait wait;
    float waited = 0;
    int waitFrame = 0;       // frame in which the current wait began
    uint64_t waitPass = 0;   // end-of-frame pass count when the current wait began
    bool ended = false;
};

// Ended routines are kept for reuse (up to kSpare): delays start all the time.
constexpr size_t kSpare = 64;

struct State {
    // Held by pointer so that a Routine keeps its address when a step starts another one and the
    // list grows.
    std::vector<std::unique_ptr<Routine>> list;
    std::vector<std::unique_ptr<Routine>> spare;
    uint64_t nextId = 1;
    uint64_t endOfFramePasses = 0;
    bool dirty = false;
};

State& S() {
    static State state;
    return state;
}

void End(Routine& r) {
    r.ended = true;
    S().dirty = true;
}

// Runs the next step and records what it waits for.
void Advance(Routine& r) {
    Component* host = r.host.Get();
    if (!host || !host->isActiveAndEnabled()) {
        End(r);
        return;
    }
    Wait next;
    const bool ok = ExceptionGuard::Run([&] { next = r.step(r.stepIndex++); }, [&] {
        return "routine on " + Exception::Demangle(typeid(*host).name());
    });
    if (r.ended) return;  // stopped from inside its own step
    // A step that threw left no usable wait, so it ends the routine just as Done does.
    if (!ok || next.kind == Wait::Kind::Done) {
        End(r);
        return;
    }
    r.wait = next;
    r.waited = 0;
    r.waitFrame = Time::frameCount;
    r.waitPass = S().endOfFramePasses;
}

void Prune() {
    State& s = S();
    if (!s.dirty) return;
    // Cleared first, so a routine ended by a capture's destructor below marks the list for the
    // next prune.
    s.dirty = false;
    // Entries from here on are the newly ended ones: with 3 spares and 2 ended, the loop below
    // empties steps 3 and 4.
    const size_t firstEnded = s.spare.size();
    auto kept = s.list.begin();
    for (auto& r : s.list) {
        if (r->ended)
            s.spare.push_back(std::move(r));
        else
            *kept++ = std::move(r);
    }
    s.list.erase(kept, s.list.end());
    // What the steps captured is freed once the list is whole again: a capture's destructor may start a routine.
    for (size_t i = firstEnded; i < s.spare.size(); ++i) {
        RoutineStep ended = std::move(s.spare[i]->step);
    }
    if (s.spare.size() > kSpare) s.spare.resize(kSpare);
}

// A reused entry is set back to defaults, so no step index, wait or ended mark carries over.
std::unique_ptr<Routine> NewRoutine() {
    State& s = S();
    if (s.spare.empty()) return std::make_unique<Routine>();
    std::unique_ptr<Routine> routine = std::move(s.spare.back());
    s.spare.pop_back();
    *routine = Routine{};
    return routine;
}

// Visits routines that existed when the pass began; routines started meanwhile wait for a later pass.
template <class F>
void ForEachLive(F&& visit) {
    const size_t count = S().list.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index each time, since a visit may start a routine and reallocate the list.
        Routine& r = *S().list[i];
        if (r.ended) continue;
        Component* host = r.host.Get();
        if (!host || !host->isActiveAndEnabled()) {
            End(r);
            continue;
        }
        visit(r);
    }
    Prune();
}

}  // namespace

RoutineHandle Routines::Start(Component& host, RoutineStep step) {
    if (!host.isActiveAndEnabled()) {
        Log::Error("StartRoutine: " + Exception::Demangle(typeid(host).name()) + " on '" + host.gameObject().name() +
                   "' is not active and enabled");
        return {};
    }
    State& s = S();
    std::unique_ptr<Routine> routine = NewRoutine();
    routine->id = s.nextId++;
    routine->hostKey = &host;
    routine->host = Ref<Component>(&host);
    routine->step = std::move(step);
    Routine& r = *routine;
    s.list.push_back(std::move(routine));
    // The routine is already in the list, so its first step can be stopped by StopAll. If that
    // step ends it, the handle returned names a routine that no longer runs.
    Advance(r);
    return {r.id};
}

void Routines::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& r : S().list)
        if (r->id == handle.id && !r->ended) End(*r);
}

// Compares addresses rather than Refs, so it still finds the routines of a host whose Refs already
// read null.
void Routines::StopAll(const Component& host) {
    for (auto& r : S().list)
        if (r->hostKey == &host && !r->ended) End(*r);
}

bool Routines::IsRunning(RoutineHandle handle) {
    for (auto& r : S().list)
        if (r->id == handle.id) {
            const Component* host = r->host.Get();
            return !r->ended && host && host->isActiveAndEnabled();
        }
    return false;
}

void Routines::RunFrameWaits() {
    ForEachLive([](Routine& r) {
        // A wait begun in this frame must not count this frame's time or resume in it.
        if (r.waitFrame >= Time::frameCount) return;
        if (r.wait.kind == Wait::Kind::NextFrame) {
            Advance(r);
        } else if (r.wait.kind == Wait::Kind::Seconds && Time::deltaTime > 0) {
            // A wait of 0.05 seconds begun in frame 10, with 0.02 per frame, reaches 0.06 and
            // resumes in frame 13. While deltaTime is 0, even a wait of 0 seconds holds.
            r.waited += Time::deltaTime;
            if (r.waited >= r.wait.seconds) Advance(r);
        }
    });
}

void Routines::RunEndOfFrame() {
    // Counted up before the visits: in pass 8, a wait recorded at 7 resumes, and if its step waits
    // for the end of frame again, that wait records 8 and holds until pass 9.
    const uint64_t pass = ++S().endOfFramePasses;
    ForEachLive([pass](Routine& r) {
        if (r.wait.kind == Wait::Kind::EndOfFrame && r.waitPass < pass) Advance(r);
    });
}

// nextId is not reset, so a handle from before the clear cannot match a later routine.
void Routines::Clear() {
    S().list.clear();
    S().dirty = false;
}

}  // namespace eng

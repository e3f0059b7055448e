#include "engine/core/Lifecycle.h"

#include <typeinfo>
#include <vector>

#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace eng {
namespace {

struct State {
    // In creation order: the components whose class has an Update, and those with a LateUpdate.
    std::vector<Ref<Component>> updaters;
    std::vector<Ref<Component>> lateUpdaters;
    std::vector<Ref<Component>> pendingStart;
    // The waiting list of the pass before, kept for its storage.
    std::vector<Ref<Component>> spare;
    // Counts registrations and activations of components not started; a pass of Starts with nothing new since the
    // last one finds nothing to start (everything waiting is inactive) and is skipped.
    uint64_t wakeups = 1;
    uint64_t passAt = 0;
    std::vector<Ref<Component>> pendingAwake;
    int buildDepth = 0;
    size_t removed = 0;
};

State& S() {
    static State state;
    return state;
}

bool SurvivesSceneLoad(const GameObject& go) { return go.transform().root().gameObject().keepAcrossLoads(); }

}  // namespace

size_t& Lifecycle::Removed() { return S().removed; }

void Lifecycle::Register(Component& component) {
    State& s = S();
    if (component.As<Transform>()) {
        component.started_ = true;  // transforms have no per-frame work
    } else {
        if (component.type().hasUpdate) s.updaters.emplace_back(&component);
        if (component.type().hasLateUpdate) s.lateUpdaters.emplace_back(&component);
        s.pendingStart.emplace_back(&component);
        ++s.wakeups;
    }
    if (s.buildDepth > 0) {
        component.awaitingSceneAwake_ = true;
        s.pendingAwake.emplace_back(&component);
    }
}

void Lifecycle::BeginSceneBuild() { ++S().buildDepth; }

void Lifecycle::EndSceneBuild() {
    State& s = S();
    if (--s.buildDepth > 0) return;
    std::vector<Ref<Component>> batch;
    batch.swap(s.pendingAwake);
    for (const auto& ref : batch) {
        if (Component* c = ref.Get()) {
            c->awaitingSceneAwake_ = false;
            c->RefreshActivation();
        }
    }
}

void Lifecycle::NoteActivated() { ++S().wakeups; }

void Lifecycle::RunStarts() {
    State& s = S();
    if (s.passAt == s.wakeups) return;
    s.passAt = s.wakeups;
    std::vector<Ref<Component>>& waiting = s.spare;
    waiting.clear();
    // Starts may create components; those are appended and started in this same pass when active.
    for (size_t i = 0; i < s.pendingStart.size(); ++i) {
        Ref<Component> ref = s.pendingStart[i];
        Component* c = ref.Get();
        if (!c || c->started_) continue;
        if (!c->active_) {
            waiting.push_back(ref);
            continue;
        }
        const GameObject& go = c->gameObject();
        if (SceneManager::IsBeingReplaced(go.scene()) && !SurvivesSceneLoad(go)) continue;
        c->started_ = true;
        Invoke(*c, &Component::Start, "Start");
    }
    s.pendingStart.swap(waiting);
    waiting.clear();
}

void Lifecycle::RunEveryStarted(std::vector<Ref<Component>>& list, void (Component::*callback)(), const char* name) {
    // Components created during the pass have not started, so the count taken now covers every candidate; the
    // list may grow (and move) meanwhile, so it is indexed afresh each time.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].Get();
        if (c && c->started_ && c->active_) Invoke(*c, callback, name);
    }
}

void Lifecycle::RunUpdates() { RunEveryStarted(S().updaters, &Component::Update, "Update"); }
void Lifecycle::RunLateUpdates() { RunEveryStarted(S().lateUpdaters, &Component::LateUpdate, "LateUpdate"); }

void Lifecycle::Compact() {
    State& s = S();
    if (s.removed == 0) return;
    std::erase_if(s.updaters, [](const Ref<Component>& r) { return !r; });
    std::erase_if(s.lateUpdaters, [](const Ref<Component>& r) { return !r; });
    s.removed = 0;
}

void Lifecycle::Clear() {
    State& s = S();
    s.updaters.clear();
    s.lateUpdaters.clear();
    s.pendingStart.clear();
    s.pendingAwake.clear();
    s.buildDepth = 0;
    s.removed = 0;
}

void Lifecycle::Invoke(Component& component, void (Component::*callback)(), const char* name) {
    const std::type_info& type = typeid(component);
    Ref<Component> ref(&component);
    ExceptionGuard::Run([&] { (component.*callback)(); },
                        [&] {
                            std::string where = Exception::Demangle(type.name());
                            if (Component* alive = ref.Get()) where += " on '" + alive->gameObject().name() + "'";
                            return where + "." + name;
                        });
}

}  // namespace eng

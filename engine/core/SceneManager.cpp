/*
 * Queues scene loads by name and carries them out one at a time when ProcessPendingLoad is called.
 * LoadScene and LoadSceneAsync only check the name and add to the queue, so the active scene stays
 * in place until then. Activate moves the kept roots to a new scene, destroys the old one and runs
 * the registered builder.
 */
#include "engine/core/SceneManager.h"

#include <deque>
#include <map>

#include "engine/core/CompletionQueue.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain load
};

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    // Starts as an empty scene, so GetActiveScene has something to return before the first load.
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::deque<PendingLoad> pending;
};

State& S() {
    static State state;
    return state;
}

bool Due(const PendingLoad& load) { return !load.operation || load.operation->allowSceneActivation; }

}  // namespace

void SceneManager::RegisterSceneBuilder(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named '" + name + "'");
        return;
    }
    S().pending.push_back({name, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene named '" + name + "'");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    S().pending.push_back({name, operation});
    return operation;
}

Scene& SceneManager::GetActiveScene() { return *S().active; }

bool SceneManager::IsBeingReplaced(const Scene* scene) {
    const State& s = S();
    // Only the front of the queue counts: an async load still held back also holds up those behind
    // it.
    return scene == s.active.get() && !s.pending.empty() && Due(s.pending.front());
}

void SceneManager::ProcessPendingLoad() {
    State& s = S();
    for (auto& load : s.pending)
        if (load.operation && load.operation->progress_ < 0.9f) load.operation->progress_ = 0.9f;
    if (s.pending.empty() || !Due(s.pending.front())) return;
    // Taken off the queue before Activate, since the builder or the old scene's callbacks may
    // request another load.
    PendingLoad load = std::move(s.pending.front());
    s.pending.pop_front();
    Activate(load.name);
    if (auto operation = load.operation) {
        operation->progress_ = 1.0f;
        operation->done_ = true;
        // The captured pointer keeps the operation alive until its callback runs, even if the
        // caller dropped it.
        CompletionQueue::Post([operation] { operation->completed.Invoke(*operation); });
    }
}

void SceneManager::Activate(const std::string& name) {
    State& s = S();
    auto next = std::make_unique<Scene>(name);
    // Roots that survive must move before the old scene is destroyed, or they would go with it.
    auto& roots = s.active->roots_;
    for (size_t i = 0; i < roots.size();) {
        if (roots[i]->keepAcrossLoads()) {
            GameObject::Insert(std::move(roots[i]), nullptr, next.get(), SIZE_MAX);
            // The pointer here is now empty; erasing it brings the next root to index i, so i
            // stays.
            roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    std::unique_ptr<Scene> old = std::move(s.active);
    // Swapped in before the old scene goes, so its teardown callbacks already see the new scene as
    // active.
    s.active = std::move(next);
    HierarchyVersion::Bump();
    old.reset();  // the old scene's objects get OnDisable and OnDestroy before the new ones Awake
    // A copy, so the builder may register another under the same name while it runs.
    const Builder builder = s.builders[name];
    Lifecycle::BeginSceneBuild();
    ExceptionGuard::Run([&] { builder(*s.active); }, [&] { return "building scene '" + name + "'"; });
    // Reached even if the builder throws, so the objects it did create still get their Awake.
    Lifecycle::EndSceneBuild();
}

// Drops waiting loads without completing their operations; registered builders stay.
void SceneManager::Reset() {
    State& s = S();
    s.pending.clear();
    std::unique_ptr<Scene> old = std::move(s.active);
    s.active = std::make_unique<Scene>("");
    HierarchyVersion::Bump();
    old.reset();
}

}  // namespace eng

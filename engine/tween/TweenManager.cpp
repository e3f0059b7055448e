/*
 * Keeps one shared list of tweens and walks it on each Update. Step advances the runnable ones and
 * then calls Compact, the one place where ended tweens leave the list. The kill calls run the
 * tweens' callbacks but leave the list as it is, so they can be used while it is being walked.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace eng {

TweenManager& TweenManager::Instance() { return SingletonInstance<TweenManager>(); }

// Callbacks may hold owners that hold their tweens; dropping them breaks such cycles.
TweenManager::~TweenManager() {
    // Nested tweens are released by their sequence.
    for (auto& tween : tweens_)
        if (!tween->nested_) tween->Release();
}

void TweenManager::Update(float scaledDt, float unscaledDt) { Instance().Step(scaledDt, unscaledDt); }

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (tween) Instance().tweens_.push_back(std::move(tween));
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
    // A second walk would advance tweens twice, and its Compact would shift the list under the
    // outer loop.
    if (updating_) {
        Log::Error("TweenManager::Update called from inside a tween update");
        return;
    }
    updating_ = true;
    // Tweens added while walking are appended behind n and wait for the next update.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // The copy keeps the tween reachable when a callback adds tweens and makes the vector
        // reallocate.
        std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->IsRunnable()) continue;
        float dt = (tween->unscaled_ ? unscaledDt : scaledDt) * tween->timeScale_;
        try {
            tween->Advance(dt);
        } catch (const std::exception& e) {
            Log::Exception(std::string("tween callback failed: ") + e.what());
            tween->Kill();
        } catch (...) {
            Log::Exception("tween callback failed");
            tween->Kill();
        }
    }
    updating_ = false;
    Compact();
}

// Finished tweens are dropped here, outside their callbacks, so no callable is destroyed while it runs.
void TweenManager::Compact() {
    auto gone = std::remove_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& tween) {
        // Tested first: a nested tween that has completed must keep its callables, since its
        // sequence may replay it.
        if (tween->nested_) return true;
        if (tween->IsActive()) return false;
        tween->Release();
        return true;
    });
    tweens_.erase(gone, tweens_.end());
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int killed = 0;
    // Tweens added by the callbacks run here lie beyond n and are spared.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->nested_ || !tween->IsActive() || !match(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a target hold null, so a null search would match all of them.
    if (!target) return 0;
    return Instance().KillWhere([target](const Tween& t) { return t.target_ == target; }, complete);
}

int TweenManager::KillById(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return Instance().KillWhere([&id](const Tween& t) { return t.id_ == id; }, complete);
}

void TweenManager::KillAll(bool complete) {
    Instance().KillWhere([](const Tween&) { return true; }, complete);
}

// Paused and delayed tweens count too; a nested one does not, so a sequence is found by its own
// target.
bool TweenManager::IsTweening(const void* target) {
    const auto& tweens = Instance().tweens_;
    return target && std::any_of(tweens.begin(), tweens.end(), [target](const std::shared_ptr<Tween>& t) {
               return !t->nested_ && t->IsActive() && t->target_ == target;
           });
}

}  // namespace eng

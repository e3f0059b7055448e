/*
 * Keeps a component's callbacks in step with its state. RefreshActivation works out whether the
 * component should be active, compares that with active_ and delivers only the difference;
 * SetEnabled and Teardown change a flag and leave the rest to it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/core/Transform.h"

namespace eng {

Component::~Component() { HierarchyVersion::Bump(); }

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActivation();
}

void Component::RefreshActivation() {
    const bool objectActive = gameObject_->activeInHierarchy() && !isDestroyed() && !awaitingSceneAwake_;
    if (objectActive && !awoken_) {
        // Set before the call, so a refresh from inside Awake does not run Awake again.
        awoken_ = true;
        Lifecycle::Invoke(*this, &Component::Awake, "Awake");
    }
    // Awake may have changed the state.
    const bool want = awoken_ && enabled_ && gameObject_->activeInHierarchy() && !isDestroyed() && !awaitingSceneAwake_;
    if (want == active_) return;
    // Stored before the callbacks, so a callback that changes the state re-enters with the new
    // value to compare against.
    active_ = want;
    if (want) {
        if (!started_) Lifecycle::NoteActivated();
        Lifecycle::Invoke(*this, &Component::OnEnable, "OnEnable");
    } else {
        Routines::StopAll(*this);
        Lifecycle::Invoke(*this, &Component::OnDisable, "OnDisable");
    }
}

void Component::Teardown() {
    if (tornDown_) return;
    tornDown_ = true;
    // The component is already marked destroyed, so this can only switch it off, which puts
    // OnDisable before OnDestroy. One that never awoke gets neither.
    RefreshActivation();
    if (awoken_) Lifecycle::Invoke(*this, &Component::OnDestroy, "OnDestroy");
    Lifecycle::NoteRemoved();
}

bool Component::CanBeDestroyed() const {
    if (!As<Transform>()) return true;
    Log::Error("Destroy: a Transform goes only with its GameObject ('" + gameObject_->name() + "')");
    return false;
}

void Component::ScheduleDestroy() {
    if (!CanBeDestroyed()) return;
    MarkDestroyed();
    QueueDestroy();
}

void Component::DestroyNow() {
    if (tornDown_ || !CanBeDestroyed()) return;
    gameObject_->RemoveComponentNow(this);
}

RoutineHandle Component::StartRoutine(RoutineStep step) { return Routines::Start(*this, std::move(step)); }
void Component::StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
void Component::StopAllRoutines() { Routines::StopAll(*this); }

}  // namespace eng

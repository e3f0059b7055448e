#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Wait.h"

namespace eng {

class GameObject;
class Transform;

// A behaviour attached to a GameObject. The engine calls, each guarded so an exception costs one log line:
// Awake when created (or when its object first becomes active), OnEnable/OnDisable when it becomes active and
// enabled or stops being so, Start once before its first Update, Update and LateUpdate every frame, OnDestroy
// when it goes. The object is not attached yet while the constructor runs; use Awake for set-up.
class Component : public Object {
public:
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Awake ran, the object is active in the hierarchy and the component enabled (OnEnable was delivered).
    bool isActiveAndEnabled() const { return active_; }

    // Defined in GameObject.h.
    template <class T>
    T* GetComponent() const;

    // Runs the first step at once; see Wait. Ends when this component is disabled, made inactive or destroyed.
    RoutineHandle StartRoutine(RoutineStep step);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Lifecycle;

    // Brings Awake/OnEnable/OnDisable in line with the current state.
    void RefreshActivation();
    // OnDisable (if enabled) and OnDestroy (if awoken); the component is already marked destroyed.
    void Teardown();
    void ScheduleDestroy() override;
    void DestroyNow() override;
    bool CanBeDestroyed() const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool active_ = false;
    bool awaitingSceneAwake_ = false;
    bool tornDown_ = false;
};

}  // namespace eng

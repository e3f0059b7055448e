#pragma once
#include <vector>

#include "engine/core/ComponentType.h"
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
    // On an object yet (a component read from a template is filled in before it is attached).
    bool attached() const { return gameObject_ != nullptr; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Awake ran, the object is active in the hierarchy and the component enabled (OnEnable was delivered).
    bool isActiveAndEnabled() const { return active_; }

    // Defined in GameObject.h.
    template <class T>
    T* GetComponent() const;

    // This component as a T (its class, a base or an interface of it), or null; what dynamic_cast would say,
    // answered from its class's record.
    template <class T>
    T* As() const;
    const ComponentType& type() const { return *type_; }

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
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool active_ = false;
    bool awaitingSceneAwake_ = false;
    bool tornDown_ = false;
};

namespace detail {

// Whether T (or a class between it and Component) declares its own version of a per-frame callback. A declaration
// that is not accessible from here is one of T's own.
template <class T>
constexpr bool DeclaresUpdate() {
    if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else return true;
}
template <class T>
constexpr bool DeclaresLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
        return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    else return true;
}

}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType t;
        t.hasUpdate = detail::DeclaresUpdate<T>();
        t.hasLateUpdate = detail::DeclaresLateUpdate<T>();
        t.MakeAnswerRoom();
        return t;
    }();
    return type;
}

template <class T>
T* Component::As() const {
    using U = std::remove_cv_t<T>;
    auto* self = const_cast<Component*>(this);
    ComponentType::Answer& answer = type_->AnswerFor(ComponentType::QueryId<U>());
    if (!answer.known) {
        // Once per class pair: the same for every instance of this class.
        U* cast = dynamic_cast<U*>(self);
        answer.known = true;
        answer.is = cast != nullptr;
        if (cast) answer.offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(self);
    }
    if (!answer.is) return nullptr;
    if constexpr (std::is_base_of_v<Component, U>) return static_cast<U*>(self);
    else return reinterpret_cast<U*>(reinterpret_cast<char*>(self) + answer.offset);
}

}  // namespace eng

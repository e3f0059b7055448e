#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace eng {

// Methods that stored listeners and clip events call by name ("Type.Method"), registered explicitly.
class MethodRegistry {
public:
    // Calls the method on the object's first component of type T; false when it has none.
    using Method = std::function<bool(GameObject&)>;

    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(name, [method](GameObject& go) {
            T* component = go.GetComponent<T>();
            if (!component) return false;
            (component->*method)();
            return true;
        });
    }

    static bool Contains(const std::string& name);
    // Moves on with every registration, so lists worked out from the registry can tell they are out of date.
    static unsigned long long Changes() { return changes_; }
    // Logs an error and returns false for an unknown name or an object without the component.
    static bool Invoke(const std::string& name, GameObject& target);

private:
    static void Add(const std::string& name, Method method);
    static inline unsigned long long changes_ = 0;
};

}  // namespace eng

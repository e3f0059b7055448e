#pragma once
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Exception.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Object.h"
#include "engine/core/RefSlots.h"

namespace eng {

// A stored reference to a game object or component. Resolves in O(1) and reads null once the object is
// destroyed (also right after Destroy, before the end of the frame).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) handle_ = static_cast<const Object*>(object)->refHandle();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : handle_(other.handle()) {}

    T* Get() const { return static_cast<T*>(RefSlots::Resolve(handle_)); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Identity of the handle (two Refs taken from the same live object are equal; a dead one stays itself).
    bool operator==(const Ref& o) const {
        return handle_.index == o.handle_.index && handle_.generation == o.handle_.generation;
    }
    RefSlots::Handle handle() const { return handle_; }

private:
    T* Checked() const {
        T* object = Get();
        if (!object)
            throw MissingReference("missing reference to " + Exception::Demangle(typeid(T).name()) +
                                   ": the object was destroyed or never set");
        return object;
    }

    RefSlots::Handle handle_;
};

}  // namespace eng

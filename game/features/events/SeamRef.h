#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A stored reference to a scene object seen through one of its interfaces: null once the object is destroyed.
template <class I, eng::Component* (I::*Owner)()>
class SeamRef {
public:
    SeamRef() = default;
    explicit SeamRef(I* object) : iface_(object), owner_(object ? (object->*Owner)() : nullptr) {}

    I* Get() const { return owner_ ? iface_ : nullptr; }
    // Identity, also for an object already gone.
    bool Is(const I* object) const { return iface_ == object; }

private:
    I* iface_ = nullptr;
    eng::Ref<eng::Component> owner_;
};

}  // namespace game

#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

// The one callable type for events and listeners: an owner (a scene object or a weakly held plain object) plus a
// member function or a token. Two delegates are equal when owner and member/token match, so a listener can be
// removed and a double subscription found. Invoking one whose owner is gone does nothing.
template <class... Args>
class Delegate {
public:
    using Fn = std::function<void(Args...)>;

    Delegate() = default;

    // A member function of a game object or component.
    template <class T, class M, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    static Delegate Method(T* owner, M method) {
        Ref<T> ref(owner);
        return Delegate(OwnerOf(owner), MemberKey(method), [ref, method](Args... args) {
            if (T* self = ref.Get()) (self->*method)(args...);
        });
    }
    // A member function of a plain object held in a shared_ptr (held weakly).
    template <class T, class M>
    static Delegate Method(const std::shared_ptr<T>& owner, M method) {
        std::weak_ptr<T> weak = owner;
        return Delegate(OwnerOf(owner), MemberKey(method), [weak, method](Args... args) {
            if (auto self = weak.lock()) ((*self).*method)(args...);
        });
    }
    // A callable named by a token, alive as long as its game object or component.
    template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    static Delegate Lambda(T* owner, const std::string& token, Fn fn) {
        return Delegate(OwnerOf(owner), "token:" + token, std::move(fn));
    }
    // A callable named by a token, alive as long as its shared owner.
    template <class T>
    static Delegate Lambda(const std::shared_ptr<T>& owner, const std::string& token, Fn fn) {
        return Delegate(OwnerOf(owner), "token:" + token, std::move(fn));
    }
    // A callable named by a token with no owner: always alive.
    static Delegate Static(const std::string& token, Fn fn) { return Delegate(Owner{}, "token:" + token, std::move(fn)); }
    static Delegate Static(void (*function)(Args...)) { return Delegate(Owner{}, MemberKey(function), function); }

    bool IsAlive() const { return fn_ && owner_.Alive(); }
    // Calls the target unless its owner is gone; returns whether it was called.
    bool Invoke(Args... args) const {
        if (!IsAlive()) return false;
        fn_(args...);
        return true;
    }
    void operator()(Args... args) const { Invoke(args...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const Delegate& o) const { return key_ == o.key_ && owner_ == o.owner_; }

private:
    struct Owner {
        enum class Kind { None, SceneObject, Shared } kind = Kind::None;
        Ref<Object> object;
        std::weak_ptr<const void> shared;

        bool Alive() const {
            switch (kind) {
                case Kind::None: return true;
                case Kind::SceneObject: return static_cast<bool>(object);
                case Kind::Shared: return !shared.expired();
            }
            return false;
        }
        bool operator==(const Owner& o) const {
            return kind == o.kind && object == o.object && !shared.owner_before(o.shared) &&
                   !o.shared.owner_before(shared);
        }
    };

    Delegate(Owner owner, std::string key, Fn fn) : owner_(std::move(owner)), key_(std::move(key)), fn_(std::move(fn)) {}

    template <class T>
    static Owner OwnerOf(T* owner) {
        Owner o;
        o.kind = Owner::Kind::SceneObject;
        o.object = Ref<Object>(static_cast<Object*>(owner));
        return o;
    }
    template <class T>
    static Owner OwnerOf(const std::shared_ptr<T>& owner) {
        Owner o;
        o.kind = Owner::Kind::Shared;
        o.shared = std::static_pointer_cast<const void>(owner);
        return o;
    }
    // Identifies a member (or free) function by its type and bits.
    template <class M>
    static std::string MemberKey(M member) {
        std::string bits(sizeof(M), '\0');
        std::memcpy(bits.data(), &member, sizeof(M));
        return std::string("fn:") + typeid(M).name() + ':' + bits;
    }

    Owner owner_;
    std::string key_;
    Fn fn_;
};

}  // namespace eng

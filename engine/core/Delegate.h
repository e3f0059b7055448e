#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/RecyclingAllocator.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlockPool.h"
#include "engine/core/SmallFunction.h"

namespace eng {

// The one callable type for events and listeners: an owner (a scene object or a weakly held plain object) plus a
// member function or a token. Two delegates are equal when owner and member/token match, so a listener can be
// removed and a double subscription found. Invoking one whose owner is gone does nothing.
//
// Member and free functions are kept as their bits beside a typed trampoline, so making, copying and comparing
// such a delegate never allocates; a token's callable is made once and shared by the copies. That shared block,
// its token and a callable too big to sit in it come from recycled memory, so once warm, a delegate made and
// dropped all the time (a completion, a one-off listener) does not reach the heap either.
template <class... Args>
class Delegate {
public:
    using Fn = SmallFunction<void(Args...)>;

    Delegate() = default;

    // A member function of a game object or component.
    template <class T, class M, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    static Delegate Method(T* owner, M method) {
        Delegate d(OwnerOf(owner));
        d.SetMember(method, &CallObjectMember<T, M>);
        return d;
    }
    // A member function of a plain object held in a shared_ptr (held weakly).
    template <class T, class M>
    static Delegate Method(const std::shared_ptr<T>& owner, M method) {
        Delegate d(OwnerOf(owner));
        d.SetMember(method, &CallSharedMember<T, M>);
        return d;
    }
    // A callable named by a token, alive as long as its game object or component.
    template <class T, class F, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    static Delegate Lambda(T* owner, std::string_view token, F&& fn) {
        Delegate d(OwnerOf(owner));
        d.SetCallable(token, Target(std::forward<F>(fn)));
        return d;
    }
    // A callable named by a token, alive as long as its shared owner.
    template <class T, class F>
    static Delegate Lambda(const std::shared_ptr<T>& owner, std::string_view token, F&& fn) {
        Delegate d(OwnerOf(owner));
        d.SetCallable(token, Target(std::forward<F>(fn)));
        return d;
    }
    // A callable named by a token with no owner: always alive.
    template <class F>
    static Delegate Static(std::string_view token, F&& fn) {
        Delegate d(Owner{});
        d.SetCallable(token, Target(std::forward<F>(fn)));
        return d;
    }
    static Delegate Static(void (*function)(Args...)) {
        Delegate d(Owner{});
        d.SetMember(function, function ? &CallFree : nullptr);
        return d;
    }

    bool IsAlive() const { return call_ && owner_.Alive(); }
    // Calls the target unless its owner is gone; returns whether it was called. Nothing of this delegate is read
    // once the target runs, so the target may move or destroy the delegate that called it.
    bool Invoke(Args... args) const {
        if (!IsAlive()) return false;
        call_(*this, args...);
        return true;
    }
    void operator()(Args... args) const { Invoke(args...); }
    explicit operator bool() const { return call_ != nullptr; }
    bool operator==(const Delegate& o) const { return SameTarget(o) && owner_ == o.owner_; }

private:
    using Call = void (*)(const Delegate&, Args...);
    // Large enough for any member function pointer of the ABI (a code pointer and a this-adjustment).
    static constexpr size_t kMemberBytes = 2 * sizeof(void*);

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
    struct Callable {
        Callable(std::string_view name, Fn&& target) : token(name, SmallBlockPool::Resource()), fn(std::move(target)) {}
        std::pmr::string token;
        Fn fn;
    };

    explicit Delegate(Owner owner) : owner_(std::move(owner)) {}

    // A function named directly is held by its address.
    template <class F>
    static Fn Target(F&& fn) {
        if constexpr (std::is_function_v<std::remove_reference_t<F>>)
            return Fn(&fn);
        else
            return Fn(std::forward<F>(fn));
    }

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

    template <class M>
    void SetMember(M member, Call call) {
        static_assert(sizeof(M) <= kMemberBytes && std::is_trivially_copyable_v<M>);
        memberType_ = &typeid(M);
        std::memcpy(member_, &member, sizeof(M));
        call_ = call;
    }
    template <class M>
    M Member() const {
        M member;
        std::memcpy(&member, member_, sizeof(M));
        return member;
    }
    void SetCallable(std::string_view token, Fn fn) {
        call_ = fn ? &CallCallable : nullptr;
        callable_ = std::allocate_shared<const Callable>(RecyclingAllocator<Callable>{}, token, std::move(fn));
    }

    bool SameTarget(const Delegate& o) const {
        if (memberType_ || o.memberType_)
            return memberType_ && o.memberType_ && *memberType_ == *o.memberType_ &&
                   std::memcmp(member_, o.member_, kMemberBytes) == 0;
        if (!callable_ || !o.callable_) return !callable_ && !o.callable_;
        return callable_->token == o.callable_->token;
    }

    template <class T, class M>
    static void CallObjectMember(const Delegate& d, Args... args) {
        const M method = d.Member<M>();
        if (T* self = static_cast<T*>(d.owner_.object.Get())) (self->*method)(std::forward<Args>(args)...);
    }
    template <class T, class M>
    static void CallSharedMember(const Delegate& d, Args... args) {
        const M method = d.Member<M>();
        if (std::shared_ptr<const void> self = d.owner_.shared.lock())
            (const_cast<T*>(static_cast<const T*>(self.get()))->*method)(std::forward<Args>(args)...);
    }
    static void CallFree(const Delegate& d, Args... args) {
        d.Member<void (*)(Args...)>()(std::forward<Args>(args)...);
    }
    static void CallCallable(const Delegate& d, Args... args) {
        const std::shared_ptr<const Callable> held = d.callable_;  // outlives the delegate if the call drops it
        held->fn(std::forward<Args>(args)...);
    }

    Owner owner_;
    Call call_ = nullptr;
    const std::type_info* memberType_ = nullptr;  // the member's or free function's type; null for a token
    unsigned char member_[kMemberBytes] = {};
    std::shared_ptr<const Callable> callable_;
};

}  // namespace eng

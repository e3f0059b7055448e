#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/SmallBlockPool.h"

namespace eng {

template <class Signature>
class SmallFunction;

namespace small_function {
// Callables that can be empty: a wrapper made from an empty one is empty too, as with std::function.
template <class T>
struct CanBeEmpty : std::bool_constant<std::is_pointer_v<T> || std::is_member_pointer_v<T>> {};
template <class S>
struct CanBeEmpty<std::function<S>> : std::true_type {};
template <class S>
struct CanBeEmpty<SmallFunction<S>> : std::true_type {};
}  // namespace small_function

// A copyable function wrapper like std::function, for callbacks made all the time (tween and walk completions,
// delays, routine steps): a target of up to kInline bytes lives inside the wrapper; a bigger one (a callback
// capturing another callback) in a block of SmallBlockPool. So, once warm, making, copying and dropping one does
// not reach the heap. Calling an empty one throws std::bad_function_call.
template <class R, class... Args>
class SmallFunction<R(Args...)> {
public:
    static constexpr std::size_t kInline = 6 * sizeof(void*);

    SmallFunction() noexcept = default;
    SmallFunction(std::nullptr_t) noexcept {}
    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, SmallFunction> && std::is_copy_constructible_v<D> &&
             std::is_invocable_r_v<R, D&, Args...>) SmallFunction(F&& target) {
        if constexpr (small_function::CanBeEmpty<D>::value)
            if (!target) return;
        if constexpr (kFitsInline<D>)
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(target));
        else
            ::new (static_cast<void*>(storage_)) D*(Pooled<D>::Make(std::forward<F>(target)));
        ops_ = &OpsOf<D>::ops;
    }
    SmallFunction(const SmallFunction& other) {
        if (!other.ops_) return;
        other.ops_->copy(other.storage_, storage_);
        ops_ = other.ops_;
    }
    SmallFunction(SmallFunction&& other) noexcept { Take(other); }
    SmallFunction& operator=(const SmallFunction& other) {
        if (this != &other) {
            SmallFunction copy(other);
            Reset();
            Take(copy);
        }
        return *this;
    }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~SmallFunction() { Reset(); }

    // Not convertible to std::function: a std::function made from an empty wrapper would not be empty.
    template <class S>
    operator std::function<S>() & = delete;
    template <class S>
    operator std::function<S>() const& = delete;
    template <class S>
    operator std::function<S>() && = delete;

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    friend bool operator==(const SmallFunction& f, std::nullptr_t) noexcept { return !f; }

    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->invoke(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*invoke)(void* storage, Args&&... args);
        void (*copy)(const void* from, void* to);
        // Moves the target (or its block) and leaves `from` without one.
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <class D>
    static constexpr bool kFitsInline = sizeof(D) <= kInline &&
                                        alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static R Call(D& target, Args&&... args) {
        if constexpr (std::is_void_v<R>)
            std::invoke(target, std::forward<Args>(args)...);
        else
            return std::invoke(target, std::forward<Args>(args)...);
    }

    template <class D>
    struct Inline {
        static D& Get(const void* storage) { return *std::launder(static_cast<D*>(const_cast<void*>(storage))); }
        static R Invoke(void* storage, Args&&... args) { return Call(Get(storage), std::forward<Args>(args)...); }
        static void Copy(const void* from, void* to) { ::new (to) D(Get(from)); }
        static void Move(void* from, void* to) noexcept {
            ::new (to) D(std::move(Get(from)));
            Get(from).~D();
        }
        static void Destroy(void* storage) noexcept { Get(storage).~D(); }
    };

    template <class D>
    struct Pooled {
        static D* Get(const void* storage) { return *std::launder(static_cast<D* const*>(storage)); }
        template <class... A>
        static D* Make(A&&... a) {
            void* block = SmallBlockPool::Allocate(sizeof(D), alignof(D));
            try {
                return ::new (block) D(std::forward<A>(a)...);
            } catch (...) {
                SmallBlockPool::Free(block, sizeof(D), alignof(D));
                throw;
            }
        }
        static R Invoke(void* storage, Args&&... args) { return Call(*Get(storage), std::forward<Args>(args)...); }
        static void Copy(const void* from, void* to) { ::new (to) D*(Make(*Get(from))); }
        static void Move(void* from, void* to) noexcept { ::new (to) D*(Get(from)); }
        static void Destroy(void* storage) noexcept {
            D* target = Get(storage);
            target->~D();
            SmallBlockPool::Free(target, sizeof(D), alignof(D));
        }
    };

    template <class D>
    struct OpsOf {
        using Way = std::conditional_t<kFitsInline<D>, Inline<D>, Pooled<D>>;
        static constexpr Ops ops{&Way::Invoke, &Way::Copy, &Way::Move, &Way::Destroy};
    };

    void Take(SmallFunction& other) noexcept {
        if (!other.ops_) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    void Reset() noexcept {
        if (const Ops* ops = std::exchange(ops_, nullptr)) ops->destroy(storage_);
    }

    alignas(void*) unsigned char storage_[kInline];
    const Ops* ops_ = nullptr;
};

}  // namespace eng

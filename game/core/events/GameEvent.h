#pragma once
#include "engine/core/Event.h"

namespace game {

// A channel: subscribers are called synchronously in subscription order over a snapshot, so changes made during
// a raise apply from the next one; subscribers whose owner is destroyed are skipped. Nothing is caught: an
// exception ends the raise and reaches the raiser.
template <class... Args>
class GameEvent : private eng::Event<Args...> {
    using Base = eng::Event<Args...>;

public:
    using Listener = typename Base::Listener;

    // The same subscriber added twice is called twice.
    void AddListener(Listener listener) { Base::Add(std::move(listener)); }
    // Removes every equal subscription.
    void RemoveListener(const Listener& listener) { Base::Remove(listener); }
    void RemoveAllListeners() { Base::Clear(); }
    using Base::Contains;
    using Base::Reserve;
    using Base::Invoke;
    using Base::size;
};

}  // namespace game

#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace eng {

// An ordered listener list. Adding the same delegate twice calls it twice; Remove takes out every equal entry.
// Listeners whose owner is gone are skipped and dropped.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;

    void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void Remove(const Listener& listener) { std::erase(listeners_, listener); }
    bool Contains(const Listener& listener) const {
        return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    }
    void Clear() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

    // Calls the listeners present at the start, in insertion order; changes made meanwhile apply next time.
    void Invoke(Args... args) {
        std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) l.Invoke(args...);
        std::erase_if(listeners_, [](const Listener& l) { return !l.IsAlive(); });
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace eng

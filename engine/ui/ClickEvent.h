#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/StoredCall.h"

namespace eng {

// A button's click: the listeners stored in the template first, then those added at run time, each in the order
// it was added.
class ClickEvent {
public:
    std::vector<StoredCall> persistent;

    void AddListener(Delegate<> listener) { listeners_.Add(std::move(listener)); }
    // A listener without an owner; it stays until RemoveAllListeners.
    void AddListener(std::function<void()> fn);
    void RemoveListener(const Delegate<>& listener) { listeners_.Remove(listener); }
    // Removes the run-time listeners; the stored ones stay.
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke();

private:
    Event<> listeners_;
    int anonymous_ = 0;
};

}  // namespace eng

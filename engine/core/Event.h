#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"

namespace eng {

// An ordered listener list. Adding the same delegate twice calls it twice; Remove takes out every equal entry.
// Listeners whose owner is gone are skipped and dropped.
//
// Invoke walks the list in place: listeners added meanwhile go to the end, beyond the walk; listeners removed
// meanwhile are only marked (with the number of the removal), so a walk that began before their removal still
// calls them and a later (nested) one does not. The marked entries are dropped when the outermost walk ends.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;

    Event() = default;
    // A copy lists the listeners the original lists now.
    Event(const Event& other) { AddListed(other.entries_); }
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        const std::vector<Entry> listed = other.entries_;
        Clear();
        AddListed(listed);
        return *this;
    }

    void Add(Listener listener) { entries_.push_back({std::move(listener), kListed}); }
    void Remove(const Listener& listener) {
        if (!walking_) {
            std::erase_if(entries_, [&](const Entry& e) { return e.listener == listener; });
            return;
        }
        const uint32_t removal = ++removals_;
        for (Entry& e : entries_)
            if (e.removedAt == kListed && e.listener == listener) Mark(e, removal);
    }
    bool Contains(const Listener& listener) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.removedAt == kListed && e.listener == listener; });
    }
    void Clear() {
        if (!walking_) {
            entries_.clear();
            return;
        }
        const uint32_t removal = ++removals_;
        for (Entry& e : entries_)
            if (e.removedAt == kListed) Mark(e, removal);
    }
    size_t size() const { return entries_.size() - marked_; }
    // Room for `count` listeners, for a list refilled often (its room is kept when it is cleared).
    void Reserve(size_t count) { entries_.reserve(count); }
    bool empty() const { return size() == 0; }

    // Calls the listeners present at the start, in insertion order; changes made meanwhile apply next time.
    void Invoke(Args... args) {
        const size_t count = entries_.size();
        const uint32_t start = removals_;
        Walk walk(*this);
        for (size_t i = 0; i < count; ++i) {
            const Entry& e = entries_[i];  // read afresh each time: a listener may grow the list
            if (e.removedAt == kListed || e.removedAt > start) e.listener.Invoke(args...);
        }
    }

private:
    static constexpr uint32_t kListed = 0;

    struct Entry {
        Listener listener;
        uint32_t removedAt;  // the removal that took it out while a walk was on; kListed while listed
    };
    // One walk over the entries; the last to end drops the removed entries and those whose owner is gone.
    class Walk {
    public:
        explicit Walk(Event& event) : event_(event) { ++event_.walking_; }
        ~Walk() {
            if (--event_.walking_ == 0) event_.Settle();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        Event& event_;
    };

    void Mark(Entry& e, uint32_t removal) {
        e.removedAt = removal;
        ++marked_;
    }
    void Settle() {
        std::erase_if(entries_, [](const Entry& e) { return e.removedAt != kListed || !e.listener.IsAlive(); });
        removals_ = 0;
        marked_ = 0;
    }
    void AddListed(const std::vector<Entry>& entries) {
        for (const Entry& e : entries)
            if (e.removedAt == kListed) Add(e.listener);
    }

    std::vector<Entry> entries_;
    int walking_ = 0;
    uint32_t removals_ = 0;
    size_t marked_ = 0;
};

}  // namespace eng

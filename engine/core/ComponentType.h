#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

class Component;

// What the engine knows of one component class, made once per class when its first instance is attached: whether
// it has per-frame work (its own Update or LateUpdate) and, learnt on the first lookup of each and kept, which
// classes an instance can be used as (itself, its bases, its interfaces). Lookups then cost an index, not a
// dynamic_cast. Components have no virtual bases, so where an interface sits within an object is the same for
// every object of a class.
class ComponentType {
public:
    bool hasUpdate = false;
    bool hasLateUpdate = false;

    // The record of class T; defined in Component.h.
    template <class T>
    static const ComponentType& Of();
    // A number per looked-up class. Every class the program looks up gets its number while the program starts
    // (QueryCount() is then final), or on its first lookup if that comes earlier.
    template <class T>
    static size_t QueryId() {
        static const size_t id = NextQueryId();
        (void)kNumbered<T>;
        return id;
    }
    // How many classes have a number.
    static size_t QueryCount();

    struct Answer {
        bool known = false;
        bool is = false;
        std::ptrdiff_t offset = 0;  // from the Component base to the looked-up class
    };
    Answer& AnswerFor(size_t queryId) const {
        if (queryId >= answers_.size()) answers_.resize(queryId + 1);
        return answers_[queryId];
    }

private:
    template <class T>
    static inline const bool kNumbered = (QueryId<T>(), true);

    static size_t NextQueryId();
    // Room for an answer per numbered class; made with the record.
    void MakeAnswerRoom() { answers_.resize(QueryCount()); }
    mutable std::vector<Answer> answers_;
};

}  // namespace eng

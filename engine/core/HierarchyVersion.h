#pragma once
#include <cstdint>

namespace eng {

// Counts the changes that scene-wide queries can see: objects created, moved in the hierarchy, activated or
// deactivated, destroyed; components added or removed. A query's answer is kept until the count moves on.
class HierarchyVersion {
public:
    static uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

}  // namespace eng

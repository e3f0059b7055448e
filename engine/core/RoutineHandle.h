#pragma once
#include <cstdint>

namespace eng {

// Names a started routine so it can be stopped; an empty handle names none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng

#pragma once
#include <functional>

namespace game {

// A facility's answer to a guest it serves: how long, and what runs when the service ends.
class GuestHandleResult {
public:
    float duration = 0;
    std::function<void()> complete;

    GuestHandleResult() = default;
    GuestHandleResult(float duration_, std::function<void()> complete_)
        : duration(duration_), complete(std::move(complete_)) {}
    virtual ~GuestHandleResult() = default;
};

}  // namespace game

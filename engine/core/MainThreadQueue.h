#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace eng {

// The one way for other threads to reach the main thread: a locked FIFO drained by the owner of the game loop.
class MainThreadQueue {
public:
    static void Post(std::function<void()> action);
    // Runs every action queued before the call, in order. Actions queued while draining wait for the next drain.
    static void Drain();
    static size_t Pending();
    static void Clear();
};

}  // namespace eng

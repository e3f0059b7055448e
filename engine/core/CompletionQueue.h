#pragma once
#include <functional>

namespace eng {

// Completions (asset loads, HTTP replies, scene loads) wait here and are delivered first in, first out at the
// start of the next frame, on the main thread, so none ever runs inside the call that asked for it.
class CompletionQueue {
public:
    // Any thread.
    static void Post(std::function<void()> completion);
    // Delivers everything posted before the call; completions posted meanwhile wait for the next frame.
    static void Deliver();
    static size_t Pending();
    static void Clear();
};

}  // namespace eng

#pragma once
#include <cstddef>

#include "engine/core/SmallFunction.h"

namespace eng {

// Completions (asset loads, HTTP replies, scene loads) wait here and are delivered first in, first out at the
// start of the next frame, on the main thread, so none ever runs inside the call that asked for it. The waiting
// list and the batch being delivered keep their room, and a completion's captures live inside it or in pooled
// blocks, so posting and delivering reach the heap only while the lists grow.
class CompletionQueue {
public:
    // Any thread.
    static void Post(SmallFunction<void()> completion);
    // Delivers everything posted before the call; completions posted meanwhile wait for the next frame.
    static void Deliver();
    static size_t Pending();
    static void Clear();
};

}  // namespace eng

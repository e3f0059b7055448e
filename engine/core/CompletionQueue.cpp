#include "engine/core/CompletionQueue.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ExceptionGuard.h"

namespace eng {
namespace {
using Batch = std::vector<SmallFunction<void()>>;

std::mutex g_mutex;
Batch g_queue;
// The batch being delivered; swapped with the queue, so both lists keep their room from frame to frame.
Batch g_batch;
bool g_delivering = false;
}  // namespace

void CompletionQueue::Post(SmallFunction<void()> completion) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.push_back(std::move(completion));
}

void CompletionQueue::Deliver() {
    // A completion that delivers again gets a list of its own.
    Batch nested;
    Batch& batch = g_delivering ? nested : g_batch;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_queue.empty()) return;
        batch.swap(g_queue);
    }
    const bool outer = !g_delivering;
    g_delivering = true;
    // By index: nothing is added to this batch while it runs.
    for (size_t i = 0; i < batch.size(); ++i)
        ExceptionGuard::Run(batch[i], [] { return std::string("completion"); });
    // Captures are let go outside the lock: their destructors may post.
    batch.clear();
    if (outer) g_delivering = false;
}

size_t CompletionQueue::Pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_queue.size();
}

void CompletionQueue::Clear() {
    // Captures are let go outside the lock: their destructors may post.
    Batch dropped;
    std::lock_guard<std::mutex> lock(g_mutex);
    dropped.swap(g_queue);
}

}  // namespace eng

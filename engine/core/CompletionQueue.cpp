#include "engine/core/CompletionQueue.h"

#include <deque>
#include <mutex>

#include "engine/core/ExceptionGuard.h"

namespace eng {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
}  // namespace

void CompletionQueue::Post(std::function<void()> completion) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.push_back(std::move(completion));
}

void CompletionQueue::Deliver() {
    {
        // A frame with nothing queued makes no batch (even an empty deque allocates).
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_queue.empty()) return;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        batch.swap(g_queue);
    }
    for (auto& completion : batch) ExceptionGuard::Run(completion, [] { return std::string("completion"); });
}

size_t CompletionQueue::Pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_queue.size();
}

void CompletionQueue::Clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.clear();
}

}  // namespace eng

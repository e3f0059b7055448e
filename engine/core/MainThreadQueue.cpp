/*
 * Passes work from any thread to the one that calls Drain. One mutex guards the queue, but the
 * actions run with it released, so an action may itself call Post.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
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
    for (auto& action : batch) {
        // Guarded one by one, so an action that throws is logged and the rest of the batch still
        // runs.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(std::string("main-thread action: ") + e.what());
        } catch (...) {
            Log::Exception("main-thread action: unknown exception");
        }
    }
}

size_t MainThreadQueue::Pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_queue.size();
}

// Drops only what is still waiting; a batch Drain has already taken runs on.
void MainThreadQueue::Clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.clear();
}

}  // namespace eng

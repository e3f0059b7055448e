/*
 * Collects reset functions and runs them in reverse order; they stay registered, so ResetAll can
 * run again.
 */
#include "engine/core/Registry.h"

#include <mutex>
#include <vector>

namespace eng {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void Registry::Add(std::function<void()> reset) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Resets().push_back(std::move(reset));
}

void Registry::ResetAll() {
    // Runs from a copy with the mutex released, so a reset may call Add.
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        copy = Resets();
    }
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace eng

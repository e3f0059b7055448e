#pragma once
#include <functional>

namespace eng {

// Every singleton and event channel registers a reset here, so a test or a simulated restart can start fresh
// inside one process.
class Registry {
public:
    static void Add(std::function<void()> reset);
    // Runs every reset, most recently registered first.
    static void ResetAll();
};

}  // namespace eng

#pragma once
#include <memory>

#include "engine/core/Registry.h"

namespace eng {

// The instance of a plain singleton class: created on first use, dropped by Registry::ResetAll().
template <class T>
T& SingletonInstance() {
    static std::unique_ptr<T> instance;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Registry::Add([] { instance.reset(); });
    }
    if (!instance) instance = std::make_unique<T>();
    return *instance;
}

}  // namespace eng

/*
 * Keeps callables in one table keyed by name and runs them on a given object. The table is created
 * on first use, which also hands Registry a callback that empties it.
 */
#include "engine/data/MethodRegistry.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace eng {
namespace {

std::map<std::string, MethodRegistry::Method>& Methods() {
    static std::map<std::string, MethodRegistry::Method> methods;
    static bool registered = false;
    if (!registered) {
        // Set before Add, because the callback calls Methods() too and must not register again.
        registered = true;
        Registry::Add([] { Methods().clear(); });
    }
    return methods;
}

}  // namespace

void MethodRegistry::Add(const std::string& name, Method method) {
    // Registering a name again replaces its method and still counts as a change.
    Methods()[name] = std::move(method);
    ++changes_;
}

bool MethodRegistry::Contains(const std::string& name) { return Methods().count(name) > 0; }

bool MethodRegistry::Invoke(const std::string& name, GameObject& target) {
    auto it = Methods().find(name);
    if (it == Methods().end()) {
        Log::Error("No registered method " + name);
        return false;
    }
    if (it->second(target)) return true;
    Log::Error("Cannot call " + name + ": " + target.name() + " has no such component");
    return false;
}

}  // namespace eng

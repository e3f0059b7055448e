#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

// Checks the shipped effect templates: each key's template loads and makes an instance with its effect component,
// every reference the component relies on is set, and the animator states and skeleton animations it plays exist.
// Needs a running engine with the game's types registered and the asset catalogue on the assets folder.
class EffectContentChecker {
public:
    // One line per fault, naming the template and what it lacks.
    static std::vector<std::string> Check();
    // The faults of one live instance of the template `key`.
    static std::vector<std::string> CheckInstance(const std::string& key, eng::GameObject& instance);
    // The keys that have templates (every key in use).
    static const std::vector<std::string>& Keys();
};

}  // namespace game

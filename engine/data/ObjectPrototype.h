#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/data/ComponentPrototype.h"

namespace eng {

// One object of a parsed template or scene file, nested templates already expanded into it.
struct ObjectPrototype {
    std::string name = "GameObject";
    // Scene-wide id for "#id" references; empty when the object has none.
    std::string id;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    // "transform" members (position, rotation, scale) or, with isRect, the "rect" members of a UI object.
    nlohmann::json transform = nlohmann::json::object();
    bool isRect = false;
    std::vector<ComponentPrototype> components;
    std::vector<ObjectPrototype> children;
    // The root of a template (the top one or a nested one): relative references inside it start here.
    bool scopeRoot = false;
};

}  // namespace eng

#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace eng {

// One component of a template object: its registered type name and its fields as written (without "type").
struct ComponentPrototype {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

}  // namespace eng

#pragma once
#include <string>
#include <vector>

#include "engine/bridge/JavaValue.h"

namespace eng {

// One static call as a stand-in saw it.
struct JavaCall {
    std::string method;
    std::vector<JavaValue> args;

    // "Method(arg, arg)".
    std::string ToText() const;
    bool operator==(const JavaCall&) const = default;
};

}  // namespace eng

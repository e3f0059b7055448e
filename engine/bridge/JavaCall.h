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
    // The same text, added to the end of `out`.
    void AppendText(std::string& out) const;
    bool operator==(const JavaCall&) const = default;
};

}  // namespace eng

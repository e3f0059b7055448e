#include "engine/bridge/JavaValue.h"

namespace eng {
namespace {
struct TextOf {
    std::string operator()(std::monostate) const { return "void"; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return std::to_string(v); }
    std::string operator()(double v) const { return std::to_string(v); }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
};
}  // namespace

std::string JavaValue::ToText() const {
    return std::visit(TextOf{}, value_);
}

}  // namespace eng

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace eng {

// One argument or result of a static Java call: nothing (void), boolean, int, long, float, double or String.
class JavaValue {
public:
    using Storage = std::variant<std::monostate, bool, int, int64_t, float, double, std::string>;

    JavaValue() = default;
    JavaValue(bool v) : value_(v) {}
    JavaValue(int v) : value_(v) {}
    JavaValue(int64_t v) : value_(v) {}
    JavaValue(float v) : value_(v) {}
    JavaValue(double v) : value_(v) {}
    JavaValue(std::string v) : value_(std::move(v)) {}
    JavaValue(const char* v) : value_(std::string(v ? v : "")) {}

    bool IsVoid() const { return std::holds_alternative<std::monostate>(value_); }
    // The value when it holds exactly a T.
    template <class T>
    std::optional<T> As() const {
        if (const T* v = std::get_if<T>(&value_)) return *v;
        return std::nullopt;
    }
    // For logs: strings quoted, booleans as true/false.
    std::string ToText() const;

    bool operator==(const JavaValue&) const = default;

private:
    Storage value_;
};

}  // namespace eng

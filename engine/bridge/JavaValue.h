#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace eng {

// One argument or result of a static Java call: nothing (void), boolean, int, long, float, double or String.
// A String's characters live beside the kind, so a value copied over another keeps the room its text had whatever
// either held: a value refilled in place makes nothing once its text has room.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool v) : value_(v) {}
    JavaValue(int v) : value_(v) {}
    JavaValue(int64_t v) : value_(v) {}
    JavaValue(float v) : value_(v) {}
    JavaValue(double v) : value_(v) {}
    JavaValue(std::string v) : value_(StringKind{}), text_(std::move(v)) {}
    JavaValue(const char* v) : value_(StringKind{}), text_(v ? v : "") {}

    bool IsVoid() const { return std::holds_alternative<std::monostate>(value_); }
    // The value when it holds exactly a T.
    template <class T>
    std::optional<T> As() const {
        if constexpr (std::is_same_v<T, std::string>) {
            if (std::holds_alternative<StringKind>(value_)) return text_;
            return std::nullopt;
        } else {
            if (const T* v = std::get_if<T>(&value_)) return *v;
            return std::nullopt;
        }
    }
    // Room for a String of `size` characters.
    void ReserveText(size_t size) { text_.reserve(size); }

    // For logs: strings quoted, booleans as true/false.
    std::string ToText() const;
    // The same text, added to the end of `out`.
    void AppendText(std::string& out) const;

    bool operator==(const JavaValue&) const = default;

private:
    struct StringKind {
        bool operator==(const StringKind&) const = default;
    };

    std::variant<std::monostate, bool, int, int64_t, float, double, StringKind> value_;
    std::string text_;  // a String's characters; empty for every other kind
};

}  // namespace eng

#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/TypeName.h"

namespace eng {

template <class T, class Enable>
struct JsonField;

// Fills values from a parsed JSON tree through their JsonField, and records through their Reflect list: a member
// is matched by its exact name first, then regardless of ASCII case; a member the text lacks keeps its value; a
// name the record lacks is ignored; read-only properties are skipped. The first value that does not fit its type
// fails the whole read; Error() then names the place and the type.
//
// One reader serves a whole decode, nested records included, so a loader that needs more context (references
// resolved against a template root, for example) can derive from it and reach its own state from a JsonField.
class JsonReader {
public:
    using Json = nlohmann::json;

    virtual ~JsonReader() = default;

    // Reads j into value; false when it does not fit (the error is kept, the value may be partly filled).
    template <class T>
    bool Value(const Json& j, T& value) {
        if (failed_) return false;
        if (!JsonField<T, void>::Read(*this, j, value) && !failed_) Fail(j, TypeName::Of<T>());
        return !failed_;
    }

    // A named member or a list element: the same as Value, with the name kept for the error text.
    template <class T>
    bool Member(std::string_view name, const Json& j, T& value) {
        path_.emplace_back(name);
        bool ok = Value(j, value);
        if (ok) path_.pop_back();  // on failure the path stays as the error's location
        return ok;
    }

    template <class T>
    bool Element(size_t index, const Json& j, T& value) {
        return Member("[" + std::to_string(index) + "]", j, value);
    }

    // A record with a Reflect member; j must be an object.
    template <class T>
    bool Record(const Json& j, T& value) {
        if (!j.is_object()) return false;
        const Json* saved = object_;
        object_ = &j;
        value.Reflect(*this);
        object_ = saved;
        return !failed_;
    }

    // Visitor entry points called from Reflect.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (failed_ || object_ == nullptr) return;
        if (const Json* member = FindMember(*object_, name)) Member(name, *member, field);
    }

    template <class Getter>
    void Property(std::string_view, Getter&&) {}

    // Exact name first, then ASCII case-insensitive; nullptr when absent or when object is not an object.
    static const Json* FindMember(const Json& object, std::string_view name);

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    // Marks the read as failed: "<path>: <json kind> does not fit <expected>". Only the first failure is kept.
    void Fail(const Json& j, const std::string& expected);

private:
    std::vector<std::string> path_;
    std::string error_;
    const Json* object_ = nullptr;
    bool failed_ = false;
};

}  // namespace eng

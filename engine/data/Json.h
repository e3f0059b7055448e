#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonField.h"
#include "engine/data/JsonText.h"

// JSON for records that list their fields once, in declaration order:
//
//     struct Device {
//         int id = 0;
//         std::shared_ptr<Task> task;              // nullable: written and read as null
//         std::optional<std::string> userId;       // nullable text
//         std::vector<Pair> levels;                // lists, std::map<std::string, T> text-keyed maps
//         double Total() const;
//         template <class V> void Reflect(V& v) {
//             v("id", id);
//             v("task", task);
//             v("userId", userId);
//             v("levels", levels);
//             v.Property("total", [this] { return Total(); });   // written after all fields, never read
//         }
//     };
//
// Field kinds are bool, whole numbers, float, double, std::string, enumerations (as integers), records, vectors,
// text-keyed maps, std::optional and std::shared_ptr; more kinds are added by specialising eng::JsonField
// (JsonField.h). A record made through a constructor with arguments declares a static FromJsonArgs (JsonArgs.h).
namespace eng {

// Decodes text as a T. nullopt when the text is not JSON or does not fit T (one error log line naming T and the
// place), and also, without a log line, when the whole text is null and T cannot hold null.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    auto doc = JsonText::Parse<T>(text);
    if (!doc || (doc->is_null() && !JsonText::IsNullable<T>)) return std::nullopt;
    JsonReader reader;
    std::optional<T> value(JsonArgs::Construct<T>(reader, *doc));
    if (!reader.Value(*doc, *value)) {
        JsonText::ReportFailure<T>(reader.Error(), text);
        return std::nullopt;
    }
    return value;
}

// Decodes text into out, whose current values stay where the text lacks a member. out is changed only when the
// whole text fits; false otherwise (as FromJson above).
template <class T>
bool FromJson(std::string_view text, T& out) {
    auto doc = JsonText::Parse<T>(text);
    if (!doc || (doc->is_null() && !JsonText::IsNullable<T>)) return false;
    JsonReader reader;
    T value = out;
    if (!reader.Value(*doc, value)) {
        JsonText::ReportFailure<T>(reader.Error(), text);
        return false;
    }
    out = std::move(value);
    return true;
}

// The exact compact text of value (no byte-order mark; Files::WriteAtomic adds it).
template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    writer.Value(value);
    return writer.Take();
}

}  // namespace eng

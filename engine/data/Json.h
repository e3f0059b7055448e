#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonField.h"
#include "engine/data/JsonText.h"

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

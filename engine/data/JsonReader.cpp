/*
 * Finds object members by name and words the single error a read reports, built from the path that
 * Member leaves in place when a value fails.
 */
#include "engine/data/JsonReader.h"

#include <algorithm>

namespace eng {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

}  // namespace

const JsonReader::Json* JsonReader::FindMember(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    auto exact = object.find(name);
    if (exact != object.end()) return &*exact;
    // Keys come in sorted order, so among names differing only in case the first wins: for "id",
    // "ID" beats "Id".
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SameIgnoringCase(it.key(), name)) return &it.value();
    }
    return nullptr;
}

void JsonReader::Fail(const Json& j, const std::string& expected) {
    if (failed_) return;
    failed_ = true;
    std::string where;
    for (const auto& part : path_) {
        // An index joins its list without a point: "levels", "[2]", "id" gives "levels[2].id".
        if (!where.empty() && part.front() != '[') where += '.';
        where += part;
    }
    error_ = (where.empty() ? std::string("top level") : where) + ": " + j.type_name() + " does not fit " + expected;
}

}  // namespace eng

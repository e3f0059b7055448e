#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/TypeName.h"

namespace eng {

// Parsing and failure reporting shared by the FromJson functions.
class JsonText {
public:
    template <class T>
    struct NullableKind : std::false_type {};
    template <class T>
    struct NullableKind<std::optional<T>> : std::true_type {};
    template <class T>
    struct NullableKind<std::shared_ptr<T>> : std::true_type {};
    // A whole text of null is a value of T only when T can hold null.
    template <class T>
    static constexpr bool IsNullable = NullableKind<T>::value;

    // The tree of text; nullopt (after the failure log) when text is not JSON. Numbers are read with a point as
    // decimal separator whatever the C locale.
    template <class T>
    static std::optional<nlohmann::json> Parse(std::string_view text) {
        return Parse(text, TypeName::Of<T>());
    }

    template <class T>
    static void ReportFailure(const std::string& reason, std::string_view text) {
        ReportFailure(TypeName::Of<T>(), reason, text);
    }

    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& typeName);
    static void ReportFailure(const std::string& typeName, const std::string& reason, std::string_view text);
};

}  // namespace eng

#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace game {

// The game's one JSON entry: save files, tables, back-end replies and the path cache all decode through it.
class JsonUtil {
public:
    // Thrown by ToObject with throwable set, after the failure has been logged.
    struct DecodeError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Empty text gives nothing without a log; text that is not JSON or does not fit T gives nothing after the
    // error log "DeserializeFromString fail, ...", or throws DecodeError when throwable. A text of null gives
    // nothing for a T that cannot hold null.
    template <class T>
    static std::optional<T> ToObject(std::string_view content, bool throwable = false) {
        if (content.empty()) return std::nullopt;
        std::optional<T> value = eng::FromJson<T>(content);
        if (!value && throwable && !IsNullText(content)) throw DecodeError("cannot decode JSON text");
        return value;
    }

    // Compact JSON text; a null pointer gives "null".
    template <class T>
    static std::string ToString(const T& t) {
        return eng::ToJson(t);
    }

    // The whole text is the JSON null (blanks around it allowed).
    static bool IsNullText(std::string_view content);
};

}  // namespace game

#pragma once
#include <optional>
#include <string>

namespace game {

// One key's texts in the language table. A text may be null in the table; it then counts as missing.
struct LocalizationJsonDataModel {
    std::optional<std::string> cn;
    std::optional<std::string> en;

    template <class V>
    void Reflect(V& v) {
        v("cn", cn);
        v("en", en);
    }
};

}  // namespace game

#pragma once
#include <optional>
#include <string>

namespace eng {

// Built-in text resources ("language", "ZonePathData") live in Resources/ under the assets folder and load at once.
class Resources {
public:
    // The text of Resources/<name>.json (or .txt), without a BOM; nullopt plus an error line when there is none.
    static std::optional<std::string> LoadText(const std::string& name);
};

}  // namespace eng

/*
 * Turns text into a JSON tree, catching the parser's exception so that callers get nullopt and one
 * log line with the type, the reason and the whole text.
 */
#include "engine/data/JsonText.h"

#include "engine/core/Log.h"

namespace eng {

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, const std::string& typeName) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        ReportFailure(typeName, e.what(), text);
        return std::nullopt;
    }
}

void JsonText::ReportFailure(const std::string& typeName, const std::string& reason, std::string_view text) {
    Log::Error("DeserializeFromString fail, e:" + typeName + ": " + reason + ", content:[" + std::string(text) + "]");
}

}  // namespace eng

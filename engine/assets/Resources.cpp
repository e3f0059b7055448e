/*
 * Tries the extensions in a fixed order, so when both files exist the .json text wins and the .txt
 * is not read.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"

namespace eng {

std::optional<std::string> Resources::LoadText(const std::string& name) {
    for (const char* extension : {".json", ".txt"})
        if (auto text = AssetCatalog::ReadText("Resources/" + name + extension)) return text;
    Log::Error("Built-in resource not found: " + name);
    return std::nullopt;
}

}  // namespace eng

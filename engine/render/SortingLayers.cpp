/*
 * Looks layer names up by exact match in kNames, where the array position is the drawing order.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

namespace eng {

std::optional<int> SortingLayers::IndexOf(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

// The warning comes on each call with an unknown name, so callers should keep the result.
int SortingLayers::IndexOrGame(std::string_view name) {
    if (auto index = IndexOf(name)) return *index;
    Log::Warning("Unknown sorting layer \"" + std::string(name) + "\", drawing on Game");
    return kGame;
}

}  // namespace eng

#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The sorting layers from the bottom of the drawing to the top.
class SortingLayers {
public:
    static constexpr std::array<std::string_view, 8> kNames{"GameSceneBottom", "Game",     "GameSceneTop0", "GameSceneTop",
                                                            "GameSceneTop1",   "UI",       "UIEffect",      "Top"};
    static constexpr int kGame = 1;

    // Position of the layer in the drawing order; nullopt for a name that is not a layer.
    static std::optional<int> IndexOf(std::string_view name);
    // Like IndexOf, but an unknown name logs a warning and draws on "Game".
    static int IndexOrGame(std::string_view name);
};

}  // namespace eng

#pragma once
#include <optional>
#include <string>

#include "engine/core/Vector.h"

namespace eng {

// What an image file cannot say about the sprite cut from it, read from a small JSON file beside it
// ("<file>.json", e.g. "Texture/Button/btn_green.svg.json"):
//   {"pivot": [0.5, 0], "border": [left, bottom, right, top], "pixelsPerUnit": 100}
// Borders are in the image's own pixels. Every member is optional; a missing file means none of them.
struct SpriteSidecar {
    std::optional<Vector2> pivot;
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    std::optional<Border> border;
    std::optional<float> pixelsPerUnit;

    // The sidecar of the file at `address`; a broken one logs an error and counts as absent.
    static SpriteSidecar For(const std::string& address);
    static std::optional<SpriteSidecar> Parse(const std::string& json, std::string& error);
};

}  // namespace eng

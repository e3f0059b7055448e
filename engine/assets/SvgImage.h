#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"

namespace eng {

class Texture;

// Vector images: the size an SVG document declares and its rasterisation through SDL_image.
class SvgImage {
public:
    // The root element's width and height in pixels (falling back to its view box); nullopt when neither is given.
    static std::optional<Vector2> IntrinsicSize(const std::string& document);
    // The document drawn to fit width × height pixels, keeping its aspect; null plus an error line on failure.
    static std::shared_ptr<Texture> Rasterize(const std::string& document, int width, int height,
                                              const std::string& label);

private:
    // The quoted value of attribute `name` in the tag; with `spaced`, only where a blank precedes the name.
    static std::optional<std::string_view> Attribute(std::string_view rootTag, std::string_view name, bool spaced);
};

}  // namespace eng

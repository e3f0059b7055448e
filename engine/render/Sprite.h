#pragma once
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

namespace eng {

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Borders of a sliced sprite in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// A region of a texture with a pivot; a placeholder has no texture and draws as a tinted rounded box with its name.
class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;
    static constexpr float kPlaceholderPixels = 100;

    // The PNG behind the address, or a placeholder named after the file when there is none or it cannot be decoded.
    static std::shared_ptr<Sprite> Load(const std::string& address);
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, const std::string& name);
    static std::shared_ptr<Sprite> Placeholder(const std::string& name);

    bool IsPlaceholder() const { return texture == nullptr; }
    // Size in world units at pixelsPerUnit.
    Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    std::shared_ptr<Texture> texture;
    PixelRect rect;
    // (0,0) bottom-left, (1,1) top-right.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    SpriteBorder border;
    // Placeholders only: the box colour, derived from the name so neighbours differ.
    Color tint;
};

}  // namespace eng

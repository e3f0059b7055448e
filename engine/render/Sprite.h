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

    // Width of the screen the art is drawn for: at zoom 1 the park shows 100 pixels per world unit on it.
    static constexpr float kReferenceScreenWidth = 750;

    // The image behind the address drawn at the size it is shown, or a placeholder named after the file when
    // there is none or it cannot be decoded. A ".png" address is served by the PNG or, failing that, by the SVG
    // of the same name; a vector image is rasterised at its declared size times RasterScale(). Pivot, nine-slice
    // borders and pixels per unit come from the file's sidecar (see SpriteSidecar).
    static std::shared_ptr<Sprite> Load(const std::string& address);
    // The same sprite with its vector image drawn to fit width × height pixels (cached by address and size); a
    // PNG comes at its own size. Its size in world units stays the declared one.
    static std::shared_ptr<Sprite> LoadSized(const std::string& address, int width, int height);
    // The file that serves a sprite address (itself, or the ".svg" beside a missing ".png"); empty when none does.
    static std::string ServingAddress(const std::string& address);
    // The screen's width over the reference width.
    static float RasterScale();
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, const std::string& name);
    static std::shared_ptr<Sprite> Placeholder(const std::string& name);

    bool IsPlaceholder() const { return texture == nullptr; }
    // Size in world units at pixelsPerUnit.
    Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The rect in texture coordinates: u left to right, v of its bottom and of its top (v runs down the texture).
    struct Uv {
        float u0, u1, vBottom, vTop;
    };
    Uv TextureUv() const {
        const float texW = texture ? static_cast<float>(texture->Width()) : rect.width;
        const float texH = texture ? static_cast<float>(texture->Height()) : rect.height;
        return {rect.x / texW, (rect.x + rect.width) / texW, 1 - rect.y / texH, 1 - (rect.y + rect.height) / texH};
    }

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

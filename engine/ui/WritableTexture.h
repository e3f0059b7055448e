#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

namespace eng {

// RGBA pixels that code can change (a scratch-off layer, a generated picture), made into a drawable texture by
// Apply. Row 0 is the bottom row.
class WritableTexture {
public:
    WritableTexture(int width, int height, Color fill = Color::clear());
    // A copy of a texture's pixels.
    static std::shared_ptr<WritableTexture> CopyOf(const Texture& texture);

    int width() const { return width_; }
    int height() const { return height_; }
    // Out-of-range reads give clear; out-of-range writes do nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Alpha only, 0..255, for counting and erasing without colour conversions.
    uint8_t GetAlpha(int x, int y) const;
    void SetAlpha(int x, int y, uint8_t alpha);

    // A texture with the pixels as they are now; later changes need another Apply.
    std::shared_ptr<Texture> Apply();
    // The texture of the last Apply (null before the first).
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    size_t IndexOf(int x, int y) const { return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4; }

    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace eng

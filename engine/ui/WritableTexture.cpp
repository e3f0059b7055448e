/*
 * Keeps an RGBA byte buffer, bottom row first, and converts between it and SDL surfaces, whose
 * rows run from the top. CopyOf fills the buffer from a texture and Apply makes a texture from the
 * buffer, both flipping the rows. Pixel writes in between touch only the buffer.
 */
#include "engine/ui/WritableTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// Clamps, then rounds to the nearest: 0.5 gives 128 and 1.2 gives 255.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

WritableTexture::WritableTexture(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    const uint8_t px[4] = {Byte(fill.r), Byte(fill.g), Byte(fill.b), Byte(fill.a)};
    for (size_t i = 0; i < rgba_.size(); i += 4) std::memcpy(&rgba_[i], px, 4);
}

std::shared_ptr<WritableTexture> WritableTexture::CopyOf(const Texture& texture) {
    auto copy = std::make_shared<WritableTexture>(texture.Width(), texture.Height());
    SDL_Surface* source = texture.Surface();
    // Converted to one known byte order so that rows can be copied whole. Without a surface, or if
    // the conversion fails, the copy keeps its size but stays clear.
    SDL_Surface* rgba = source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) return copy;
    SDL_LockSurface(rgba);
    for (int y = 0; y < copy->height_; ++y) {
        // Surfaces store the top row first.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(copy->height_ - 1 - y) * rgba->pitch;
        std::memcpy(&copy->rgba_[copy->IndexOf(0, y)], row, static_cast<size_t>(copy->width_) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return copy;
}

Color WritableTexture::GetPixel(int x, int y) const {
    if (!Inside(x, y)) return Color::clear();
    const uint8_t* p = &rgba_[IndexOf(x, y)];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void WritableTexture::SetPixel(int x, int y, Color c) {
    if (!Inside(x, y)) return;
    uint8_t* p = &rgba_[IndexOf(x, y)];
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
}

uint8_t WritableTexture::GetAlpha(int x, int y) const { return Inside(x, y) ? rgba_[IndexOf(x, y) + 3] : 0; }

void WritableTexture::SetAlpha(int x, int y, uint8_t alpha) {
    if (Inside(x, y)) rgba_[IndexOf(x, y) + 3] = alpha;
}

std::shared_ptr<Texture> WritableTexture::Apply() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width_, 1), std::max(height_, 1), 32, SDL_PIXELFORMAT_RGBA32);
    // With no surface to fill, the texture of the last Apply is returned, or null if there was
    // none.
    if (!surface) return texture_;
    SDL_LockSurface(surface);
    for (int y = 0; y < height_; ++y) {
        // With a height of 3, y = 0 goes to surface row 2. Rows are pitch bytes apart, which can
        // be more than width * 4.
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(height_ - 1 - y) * surface->pitch;
        std::memcpy(row, &rgba_[IndexOf(0, y)], static_cast<size_t>(width_) * 4);
    }
    SDL_UnlockSurface(surface);
    // Whoever holds the earlier texture keeps the old pixels until they take this one.
    texture_ = Texture::FromSurface(surface);
    return texture_;
}

}  // namespace eng

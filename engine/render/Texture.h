#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sdl/OpaqueRows.h"

struct SDL_Surface;

namespace eng {

// Decoded RGBA pixels. Backends upload it on first use, find their copy by id and drop the copy once the texture
// is gone (it is always shared, so they can watch it through a weak reference).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes a PNG (or any format SDL_image reads); null plus an error line on failure.
    static std::shared_ptr<Texture> FromFile(const std::string& path);
    // Takes ownership of the surface, converting it to RGBA32.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);

    uint64_t Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Surface* Surface() const { return surface_; }
    // Found when the texture is made, from its pixels.
    const OpaqueRows& Opaque() const { return opaqueRows_; }

private:
    Texture() = default;
    uint64_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
    SDL_Surface* surface_ = nullptr;
    OpaqueRows opaqueRows_;
};

}  // namespace eng

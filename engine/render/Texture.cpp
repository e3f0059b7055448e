/*
 * Makes shared textures from files or surfaces: FromFile decodes and hands its surface to
 * FromSurface, which converts, numbers and scans it.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Cannot decode image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed whether or not the conversion worked, so the caller must not touch the surface after
    // the call.
    SDL_FreeSurface(surface);
    if (!rgba) {
        Log::Error(std::string("Cannot convert image: ") + SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture());
    texture->id_ = g_nextId++;
    texture->width_ = rgba->w;
    texture->height_ = rgba->h;
    texture->surface_ = rgba;
    // Scanned after the conversion, because OpaqueRows finds nothing opaque in any format but
    // RGBA32.
    texture->opaqueRows_ = OpaqueRows(*rgba);
    return texture;
}

}  // namespace eng

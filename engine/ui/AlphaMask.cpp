/*
 * Makes white, alpha-only copies of textures and remembers them by texture id. The cache holds
 * weak pointers, so a mask lives only as long as someone uses it and is rebuilt on the next
 * request.
 */
#include "engine/ui/AlphaMask.h"

#include <SDL.h>

#include <map>

#include "engine/core/Registry.h"

namespace eng {
namespace {

std::map<uint64_t, std::weak_ptr<Texture>>& Cache() {
    static std::map<uint64_t, std::weak_ptr<Texture>> cache;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Registry::Add([] { Cache().clear(); });
    }
    return cache;
}

}  // namespace

std::shared_ptr<Texture> AlphaMask::Of(const Texture& texture) {
    auto& cache = Cache();
    if (auto it = cache.find(texture.Id()); it != cache.end())
        if (auto kept = it->second.lock()) return kept;
    // Null when the texture has no surface or the conversion fails. RGBA32 is R, G, B, A in byte
    // order on every platform, so bytes 0 to 2 are colour and byte 3, the alpha, stays untouched.
    SDL_Surface* copy = texture.Surface() ? SDL_ConvertSurfaceFormat(texture.Surface(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!copy) return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        // Rows are stepped by pitch because they may be padded beyond w * 4 bytes.
        auto* row = static_cast<uint8_t*>(copy->pixels) + static_cast<ptrdiff_t>(y) * copy->pitch;
        for (int x = 0; x < copy->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
    SDL_UnlockSurface(copy);
    auto mask = Texture::FromSurface(copy);
    cache[texture.Id()] = mask;
    return mask;
}

}  // namespace eng

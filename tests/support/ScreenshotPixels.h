#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>

namespace testutil {

// A pixel of a screenshot, by screen position (origin bottom-left, as the camera gives it).
struct Shot {
    SDL_Surface* surface = nullptr;
    explicit Shot(const std::filesystem::path& path) {
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
    }
    ~Shot() { SDL_FreeSurface(surface); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    SDL_Color At(float x, float y) const {
        const int px = static_cast<int>(x), py = surface->h - 1 - static_cast<int>(y);
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + py * surface->pitch + 4 * px;
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace testutil

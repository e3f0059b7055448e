/*
 * Scans the alpha of each row once, at construction, so that a later query is one comparison with
 * the stored run.
 */
#include "engine/render/sdl/OpaqueRows.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace eng {

OpaqueRows::OpaqueRows(const SDL_Surface& image) {
    if (image.format->format != SDL_PIXELFORMAT_RGBA32 || image.w <= 0 || image.h <= 0) return;
    rows_.resize(static_cast<size_t>(image.h));
    for (int y = 0; y < image.h; ++y) {
        const auto* texel = static_cast<const uint8_t*>(image.pixels) + static_cast<ptrdiff_t>(y) * image.pitch;
        Run best, current;
        for (int x = 0; x < image.w; ++x) {
            if (texel[4 * x + 3] != 255) {
                // A texel that is not opaque restarts the run behind it: alphas 255, 0, 255, 255
                // end with the run [2, 4).
                current.begin = x + 1;
                continue;
            }
            current.end = x + 1;
            if (current.end - current.begin > best.end - best.begin) best = current;
        }
        rows_[static_cast<size_t>(y)] = best;
    }
}

bool OpaqueRows::Opaque(int row, int first, int last) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
    const Run& run = rows_[static_cast<size_t>(row)];
    // A row without opaque texels keeps the run [0, 0), which no span fits.
    return std::min(first, last) >= run.begin && std::max(first, last) < run.end;
}

}  // namespace eng

/*
 * Estimates a text's pixel size from its UTF-8 bytes alone, for use where no font can be asked.
 */
#include "engine/render/RenderBackend.h"

#include <algorithm>

namespace eng {

Vector2 RenderBackend::ApproximateTextSize(std::string_view utf8, int pixelSize) {
    float widest = 0, line = 0;
    int lines = 1;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the character's byte count, so a multi-byte character adds its width
        // once.
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        } else {
            line += static_cast<float>(pixelSize) * (length >= 3 ? 1.0f : 0.5f);
        }
        i += length;
    }
    widest = std::max(widest, line);
    // Two lines at 20 pixels are 40 * 1.25 = 50 high.
    return {widest, static_cast<float>(lines * pixelSize) * 1.25f};
}

}  // namespace eng

/*
 * Answers both questions by a linear pass over the rectangles noted for the frame.
 */
#include "engine/render/sdl/Occluders.h"

namespace eng {

void Occluders::Later(int order, const SDL_Rect& bounds, std::vector<SDL_Rect>& out) const {
    out.clear();
    for (const Entry& entry : list_)
        if (entry.order > order && SDL_HasIntersection(&entry.rect, &bounds)) out.push_back(entry.rect);
}

bool Occluders::CoverAll(int w, int h) const {
    const SDL_Rect whole{0, 0, w, h};
    // Rectangles are not joined: two halves that together cover the target give false.
    for (const Entry& entry : list_)
        if (SDL_RectEquals(&entry.rect, &whole)) return true;
    return false;
}

}  // namespace eng

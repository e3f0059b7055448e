#pragma once
#include <SDL.h>

#include <vector>

namespace eng {

// The rectangles of a frame that drawings, numbered in drawing order, wholly replace: whatever an earlier drawing
// puts there is never seen.
class Occluders {
public:
    void Clear() { list_.clear(); }
    void Add(int order, const SDL_Rect& rect) { list_.push_back({order, rect}); }
    // The rectangles replaced after drawing `order` that meet `bounds`, into `out` (emptied first).
    void Later(int order, const SDL_Rect& bounds, std::vector<SDL_Rect>& out) const;
    // Whether one rectangle is the whole of a w x h target.
    bool CoverAll(int w, int h) const;

private:
    struct Entry {
        int order;
        SDL_Rect rect;
    };
    std::vector<Entry> list_;
};

}  // namespace eng

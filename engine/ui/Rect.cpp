/*
 * Finds the overlap of two rectangles from the larger low edges and the smaller high edges.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

namespace eng {

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vector2 hi{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
    // Spans 0 to 2 and 5 to 8 give lo 5 and hi 2; raising hi to 5 makes the width zero instead of
    // negative.
    if (hi.x < lo.x) hi.x = lo.x;
    if (hi.y < lo.y) hi.y = lo.y;
    return MinMax(lo, hi);
}

}  // namespace eng

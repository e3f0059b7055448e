/*
 * Compares two hits by draw key, then canvas index, then depth; full ties are above neither way.
 */
#include "engine/ui/RaycastResult.h"

namespace eng {

bool RaycastResult::DrawsAbove(const RaycastResult& o) const {
    if (DrawList::DrawsBefore(o.key, key)) return true;
    if (DrawList::DrawsBefore(key, o.key)) return false;
    if (canvasIndex != o.canvasIndex) return canvasIndex > o.canvasIndex;
    return depth > o.depth;
}

}  // namespace eng

/*
 * Collects drawables with their keys and sorts them bottom first. It keeps plain pointers, so the
 * drawables must outlive the list's use.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/RoomAhead.h"

namespace eng {

void DrawList::Clear() { entries_.clear(); }

void DrawList::Reserve(size_t count) { entries_.reserve(count); }

void DrawList::KeepRoom() { KeepRoomAhead(entries_); }

void DrawList::Add(const DrawKey& key, const Drawable* drawable) {
    // The count before the add is the sequence, so it runs 0, 1, 2 and restarts after Clear.
    entries_.push_back({key, static_cast<uint32_t>(entries_.size()), drawable});
}

bool DrawList::DrawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // The camera looks along +z, so a larger z is farther away and draws first.
    return a.z > b.z;
}

void DrawList::Sort() {
    // std::sort may reorder equal entries, so the sequence decides ties.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (DrawsBefore(a.key, b.key)) return true;
        if (DrawsBefore(b.key, a.key)) return false;
        return a.sequence < b.sequence;
    });
}

}  // namespace eng

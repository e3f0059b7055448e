/*
 * Hands out slots for objects and reuses released ones, telling old handles from new by
 * generation.
 */
#include "engine/core/RefSlots.h"

namespace eng {
namespace {
std::vector<uint32_t>& FreeList() {
    static std::vector<uint32_t> list;
    return list;
}
}  // namespace

std::vector<RefSlots::Slot>& RefSlots::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

RefSlots::Handle RefSlots::Acquire(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void RefSlots::Release(Handle handle) {
    auto& slots = Slots();
    // Ignores a stale or never set handle, so a second release cannot free a slot that now belongs
    // to another object.
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) return;
    Slot& s = slots[handle.index];
    s.object = nullptr;
    // Handle {3, 1} goes stale as slot 3 moves to generation 2; a wrap skips 0, which must never
    // resolve.
    if (++s.generation == 0) s.generation = 1;
    FreeList().push_back(handle.index);
}

}  // namespace eng

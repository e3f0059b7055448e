#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class Object;

// The slot table behind Ref<T>: each live object holds one slot; releasing it bumps the generation so every
// handle taken earlier stops resolving, in O(1).
class RefSlots {
public:
    struct Handle {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 never resolves
    };

    static Handle Acquire(Object* object);
    static void Release(Handle handle);
    static Object* Resolve(Handle handle) {
        const auto& slots = Slots();
        if (handle.index >= slots.size()) return nullptr;
        const Slot& s = slots[handle.index];
        return s.generation == handle.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
};

}  // namespace eng

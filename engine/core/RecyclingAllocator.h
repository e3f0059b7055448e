#pragma once
#include <cstddef>
#include <mutex>
#include <new>

namespace eng {

// An allocator for objects made and dropped all the time, one at a time (track entries and the like, through
// std::allocate_shared): it keeps up to kKept freed blocks of its type and hands them out again, so once warm,
// making one does not reach the heap. Objects are built and destroyed exactly as with any allocator; only their
// memory is reused.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kKept = 256;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n == 1) {
            Blocks& blocks = Kept();
            std::lock_guard lock(blocks.mutex);
            if (Block* block = blocks.top) {
                blocks.top = block->next;
                --blocks.count;
                return reinterpret_cast<T*>(block);
            }
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        if (n == 1) {
            Blocks& blocks = Kept();
            std::lock_guard lock(blocks.mutex);
            if (blocks.count < kKept) {
                auto* block = reinterpret_cast<Block*>(p);
                block->next = blocks.top;
                blocks.top = block;
                ++blocks.count;
                return;
            }
        }
        ::operator delete(p);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const {
        return true;
    }

private:
    struct Block {
        Block* next;
    };
    static_assert(sizeof(T) >= sizeof(Block) && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    struct Blocks {
        std::mutex mutex;
        Block* top = nullptr;
        std::size_t count = 0;
    };
    // Never destroyed: blocks may come back while static objects are torn down at exit.
    static Blocks& Kept() {
        static Blocks* blocks = new Blocks;
        return *blocks;
    }
};

}  // namespace eng

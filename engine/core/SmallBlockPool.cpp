#include "engine/core/SmallBlockPool.h"

#include <array>

namespace eng {

// Never destroyed: blocks may come back while static objects are torn down at exit.
std::pmr::memory_resource* SmallBlockPool::Resource() {
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return pool;
}

void* SmallBlockPool::Allocate(std::size_t size, std::size_t alignment) {
    return Resource()->allocate(size, alignment);
}

void SmallBlockPool::Warm() {
    static thread_local bool warm = false;
    if (warm) return;
    warm = true;
    std::array<void*, kWarmBlocks> blocks{};
    // Every 8 bytes: the pool rounds a size up to its own classes, so this reaches each of them. Each size is
    // asked at the alignment its objects have (a block is never aligned past its size's own step).
    for (std::size_t size = 8; size <= kWarmLargest; size += 8) {
        const std::size_t alignment = size % alignof(std::max_align_t) == 0 ? alignof(std::max_align_t) : alignof(void*);
        for (void*& block : blocks) block = Allocate(size, alignment);
        for (void* block : blocks) Free(block, size, alignment);
    }
}

void SmallBlockPool::Free(void* block, std::size_t size, std::size_t alignment) noexcept {
    Resource()->deallocate(block, size, alignment);
}

}  // namespace eng

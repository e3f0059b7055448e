#include "engine/core/SmallBlockPool.h"

namespace eng {

// Never destroyed: blocks may come back while static objects are torn down at exit.
std::pmr::memory_resource* SmallBlockPool::Resource() {
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return pool;
}

void* SmallBlockPool::Allocate(std::size_t size, std::size_t alignment) {
    return Resource()->allocate(size, alignment);
}

void SmallBlockPool::Free(void* block, std::size_t size, std::size_t alignment) noexcept {
    Resource()->deallocate(block, size, alignment);
}

}  // namespace eng

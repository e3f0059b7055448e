#pragma once
#include <cstddef>
#include <memory_resource>

namespace eng {

// Memory for small objects made and dropped all the time (callback captures, tween point lists): freed blocks are
// kept by size and handed out again, so once warm, taking one does not reach the heap. Safe from any thread; the
// pool lives until the program ends.
class SmallBlockPool {
public:
    static void* Allocate(std::size_t size, std::size_t alignment);
    static void Free(void* block, std::size_t size, std::size_t alignment) noexcept;
    // For containers: std::pmr::vector<T> values(SmallBlockPool::Resource()).
    static std::pmr::memory_resource* Resource();
    // Makes the calling thread's room for kWarmBlocks blocks of each size up to kWarmLargest bytes, once: the
    // engine's thread calls it at start-up, so blocks taken in play come from room made before it.
    static void Warm();
    static constexpr std::size_t kWarmBlocks = 256;
    static constexpr std::size_t kWarmLargest = 512;
};

}  // namespace eng

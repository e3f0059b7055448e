#include "game/core/util/UuidUtil.h"

#include <cstdint>
#include <random>

namespace game {

// Only the first 8 of the id's 16 bytes are read, so only those are drawn.
std::string UuidUtil::GenNumUuId() {
    std::random_device device;
    uint64_t low = device();
    low |= static_cast<uint64_t>(device()) << 32;
    return std::to_string(static_cast<int64_t>(low));
}

}  // namespace game

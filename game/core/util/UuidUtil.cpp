#include "game/core/util/UuidUtil.h"

#include <cstdint>

#include "engine/core/Random.h"

namespace game {

// Only the first 8 bytes of the id are read, so only those are drawn, from the system's entropy (not the seed).
std::string UuidUtil::GenNumUuId() { return std::to_string(static_cast<int64_t>(eng::Random::UniqueId())); }

}  // namespace game

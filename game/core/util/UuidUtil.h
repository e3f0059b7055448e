#pragma once
#include <string>

namespace game {

class UuidUtil {
public:
    // A new random 128-bit id from the system's random source; its first 8 bytes read as a little-endian signed
    // 64-bit number, in decimal (may begin with "-"). The numeric user id of a new player.
    static std::string GenNumUuId();
};

}  // namespace game

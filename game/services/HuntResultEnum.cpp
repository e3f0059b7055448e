#include "game/services/HuntResultEnum.h"

#include <array>

namespace game {
namespace {

constexpr std::array kNames = {
#define X(n) #n,
    HUNT_RESULT_VALUES(X)
#undef X
};

}  // namespace

std::string HuntResultName(HuntResultEnum value) {
    const auto index = static_cast<size_t>(static_cast<int>(value));
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace game

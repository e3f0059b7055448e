#include "game/services/AdBtnPosEnum.h"

#include <array>

namespace game {
namespace {

constexpr std::array kNames = {
#define X(n) #n,
    AD_BTN_POS_VALUES(X)
#undef X
};

}  // namespace

std::string AdBtnPosName(AdBtnPosEnum value) {
    const auto index = static_cast<size_t>(static_cast<int>(value));
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace game

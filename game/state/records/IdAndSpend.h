#pragma once
#include "game/core/util/BigNumber.h"

namespace game {

// A property id with its coin price (quick building upgrade).
class IdAndSpend {
public:
    int id = 0;
    BigNumber spendCoinNum;

    IdAndSpend() = default;
    IdAndSpend(int id_, BigNumber spend) : id(id_), spendCoinNum(spend) {}
};

}  // namespace game

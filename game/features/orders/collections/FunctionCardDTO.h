#pragma once
#include "game/core/config/FunctionCardConfig.h"
#include "game/core/config/ItemConfig.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// A snapshot of one function card: its item, its card row and the amount owned when it was built.
class FunctionCardDTO {
public:
    ItemConfig itemConfig;
    FunctionCardConfig functionCardConfig;
    BigNumItemData bigNumItemData;
};

}  // namespace game

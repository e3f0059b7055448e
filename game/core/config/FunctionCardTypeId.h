/*
 * Tells the kinds of function card apart by fixed numbers; FunctionCardConfig holds one as its
 * typeId and starts at None.
 */
#pragma once

namespace game {

enum class FunctionCardTypeId : int {
    None = 0,
    FreeAdCard = 1,
    MaterialTimeCard = 2,
    CoinCard = 3,
    ProfitMultipleCard = 4,
    GuestGenerateSpeedCard = 5,
    GuestWalkSpeedCard = 6,
    GetGuestCard = 7,
    TreasureHuntCard = 8,
    SatisfactionCard = 9,
};

}  // namespace game

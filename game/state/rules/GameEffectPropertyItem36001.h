#pragma once
#include "game/state/rules/GameEffectPropertyItem.h"

namespace game {

// A device's ticket percentage, applied to the summed ticket price after every addition.
class GameEffectPropertyItem36001 : public GameEffectPropertyItem {
public:
    explicit GameEffectPropertyItem36001(parkObjIdEnum parkObjId_)
        : GameEffectPropertyItem(parkObjId_, PropertyIdEnum::TicketPriceIncreasePercent,
                                 PropertyIdEnum::PublicTicketPrice, true) {}

    double FilterValue(double originValue) const override { return (value / 100 + 1) * originValue; }
    bool IsPutBack() const override { return true; }
};

}  // namespace game

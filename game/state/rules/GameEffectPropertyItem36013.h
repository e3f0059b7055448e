#pragma once
#include "game/state/rules/GameEffectPropertyItem.h"

namespace game {

// A device's lease price, added to the park's lease price.
class GameEffectPropertyItem36013 : public GameEffectPropertyItem {
public:
    explicit GameEffectPropertyItem36013(parkObjIdEnum parkObjId_)
        : GameEffectPropertyItem(parkObjId_, PropertyIdEnum::IncreaseLeasePrice, PropertyIdEnum::PublicLeasePrice,
                                 false) {}

    double FilterValue(double originValue) const override { return value + originValue; }
    bool IsPutBack() const override { return true; }
};

}  // namespace game

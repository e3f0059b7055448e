#pragma once
#include "game/state/rules/GameEffectPropertyItem.h"

namespace game {

// A zone's ticket price, added to the park's ticket price once the zone is unlocked.
class GameEffectPropertyItem40001 : public GameEffectPropertyItem {
public:
    explicit GameEffectPropertyItem40001(parkObjIdEnum parkObjId_)
        : GameEffectPropertyItem(parkObjId_, PropertyIdEnum::ZoneProvideTicketPrice, PropertyIdEnum::PublicTicketPrice,
                                 false) {}

    double FilterValue(double originValue) const override { return value + originValue; }
    bool IsPutBack() const override { return false; }
};

}  // namespace game

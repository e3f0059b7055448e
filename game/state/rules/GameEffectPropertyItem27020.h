#pragma once
#include "game/state/rules/GameEffectPropertyItem.h"

namespace game {

// A building's guest places, added to the park's capacity.
class GameEffectPropertyItem27020 : public GameEffectPropertyItem {
public:
    explicit GameEffectPropertyItem27020(parkObjIdEnum parkObjId_)
        : GameEffectPropertyItem(parkObjId_, PropertyIdEnum::ParkContainNum, PropertyIdEnum::PublicParkContainGuestNum,
                                 false) {}

    double FilterValue(double originValue) const override { return value + originValue; }
    bool IsPutBack() const override { return false; }
};

}  // namespace game

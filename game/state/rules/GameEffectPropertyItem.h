#pragma once
#include "game/state/rules/GameValuePropertyItem.h"

namespace game {

// A value that also feeds a park-wide value (held on park object None) as one of its contributions. Each kind
// names its target and its pass; the contribution itself is the subclass's filter.
class GameEffectPropertyItem : public GamePropertyItemBase, public IValueFilter {
public:
    GameValuePropertyItem* _targetItem = nullptr;
    parkObjIdEnum bindParkObjId = parkObjIdEnum::None;
    PropertyIdEnum bindPropertyId = PropertyIdEnum::None;

    GameEffectPropertyItem(parkObjIdEnum parkObjId_, PropertyIdEnum propertyId_, PropertyIdEnum targetPropertyId,
                           bool isPutBackPass)
        : GamePropertyItemBase(parkObjId_, propertyId_),
          targetPropertyId_(targetPropertyId),
          isPutBackPass_(isPutBackPass) {}

    // Derives the base and binds to the target; runs after every item exists.
    void DelayInit() override;
    // Re-derives the base; outside start-up it announces the target's change twice (through the target and
    // through the bound ids).
    void ResetBaseProperty(bool isInit) override;

    double FilterValue(double originValue) const override { return originValue; }
    bool IsPutBack() const override { return false; }

    GameValuePropertyItem* BindTargetProperty(parkObjIdEnum targetParkObjId, PropertyIdEnum targetPropertyId,
                                              bool isPutBack);

private:
    PropertyIdEnum targetPropertyId_;
    bool isPutBackPass_;
};

}  // namespace game

#pragma once
#include <memory>

#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// One upgradable value of the park, keyed by (park object, property). It re-derives its base value when an
// unlock or upgrade names its object, and announces the change.
class GamePropertyItemBase {
public:
    parkObjIdEnum parkObjId = parkObjIdEnum::None;
    PropertyIdEnum propertyId = PropertyIdEnum::None;
    // The base value last derived.
    double value = 0;

    GamePropertyItemBase(parkObjIdEnum parkObjId_, PropertyIdEnum propertyId_)
        : parkObjId(parkObjId_), propertyId(propertyId_) {}
    virtual ~GamePropertyItemBase() = default;

    virtual void Init() {}
    virtual void DelayInit() {}
    virtual double GetValue() const { return value; }
    virtual void ResetBaseProperty(bool /*isInit*/) {}

    bool CompareToId(parkObjIdEnum parkObjId1, PropertyIdEnum propertyId1) const {
        return parkObjId == parkObjId1 && propertyId == propertyId1;
    }
    void InvokePropertyChangeEvent() const;
    // Subscribes the item to the unlock and upgrade events for the rest of the run; the events hold it weakly.
    static void BindEvent(const std::shared_ptr<GamePropertyItemBase>& item);

private:
    void OnBuildingUpgrade(parkObjIdEnum building, PropertyIdEnum property);
    void OnParkObjChanged(parkObjIdEnum id);
    void Reset();
};

}  // namespace game

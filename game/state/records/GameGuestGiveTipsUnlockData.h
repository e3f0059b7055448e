#pragma once
#include "game/core/config/GuestTipsConfig.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// A guest's wish that the player unlock or upgrade a zone, a building property or a device, with the coin price
// and the level the object had when the wish was made.
class GameGuestGiveTipsUnlockData {
public:
    parkObjIdEnum tipsParkObjId = parkObjIdEnum::None;
    BigNumber price;
    int curLevel = 0;
    // For a building: the property whose upgrade is wished; set by the building rules after construction.
    PropertyIdEnum buildingPropertyId = PropertyIdEnum::None;

    GameGuestGiveTipsUnlockData() = default;
    GameGuestGiveTipsUnlockData(parkObjIdEnum objId, BigNumber price1, int curLevel1)
        : tipsParkObjId(objId), price(price1), curLevel(curLevel1) {}

    bool isUnlocked() const { return HasUnlockedOrUpgraded(); }
    // Whether the object has moved past the level it had when wished for.
    bool HasUnlockedOrUpgraded() const;
    // The player owns the price in coins.
    bool ShouldShowTips() const;
    // For a building, its first upgradable property; None with an error log for any other object.
    PropertyIdEnum GetFirstPropertyIdIfIsBuildingProperty() const;
    // The words the guest says about the object at its current level; null when a row is missing.
    const GuestTipsConfig* GetGuestTipConfig() const;

private:
    int TipsGuestWordConfigId() const;
};

}  // namespace game

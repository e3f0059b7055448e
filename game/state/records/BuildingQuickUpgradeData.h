/*
 * Bundles a park object with its state and the two costs of upgrading it, coins as a BigNumber and
 * experience as an int.
 */
#pragma once
#include "game/core/util/BigNumber.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/state/records/ParkObjStateEnum.h"

namespace game {

// One row of the quick-upgrade dialog.
class BuildingQuickUpgradeData {
public:
    parkObjIdEnum parkObjId = parkObjIdEnum::None;
    // A row built without arguments reads as not unlocked.
    ParkObjStateEnum state = ParkObjStateEnum::NotUnlock;
    BigNumber needCoin;
    int needExp = 0;

    BuildingQuickUpgradeData() = default;
    BuildingQuickUpgradeData(parkObjIdEnum id, ParkObjStateEnum state_, BigNumber coin, int exp)
        : parkObjId(id), state(state_), needCoin(coin), needExp(exp) {}
};

}  // namespace game

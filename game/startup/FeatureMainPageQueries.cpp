/*
 * Answers the main page's questions about orders, materials and the treasure hunt from their data
 * handlers. It keeps no state, so each answer reflects the handlers at the time of the call.
 */
#include "game/startup/FeatureMainPageQueries.h"

#include <cstdint>

#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"

namespace game {

bool FeatureMainPageQueries::IsUnlockOrderSystem() { return OrderSystemDataHandler::Instance().IsUnlockOrderSystem(); }

bool FeatureMainPageQueries::IsUnlockMaterialSystem() { return MaterialDataHandler::Instance().IsUnlockMaterialSystem(); }

bool FeatureMainPageQueries::IsUnlockTreasureHunt() { return TreasureHuntDataHandler::Instance().IsUnlockTreasureHunt(); }

bool FeatureMainPageQueries::HaveCompleteStateOrderInCurOrders() {
    return OrderSystemDataHandler::Instance().HaveCompleteStateOrderInCurOrders();
}

bool FeatureMainPageQueries::IsMaterialZoneUnlock(MaterialZoneIdEnum zone) {
    return MaterialDataHandler::Instance().IsMaterialZoneUnlock(zone);
}

bool FeatureMainPageQueries::IsMaterialZoneNoWorking(MaterialZoneIdEnum zone) {
    auto& materials = MaterialDataHandler::Instance();
    // True when all unlocked pits are idle: 3 idle of 3 gives true, 2 of 3 gives false. The zone
    // check comes first, so a locked zone is false even if both counts are 0.
    return materials.IsMaterialZoneUnlock(zone) &&
           materials.GetNotWorkingMaterialPitNum(zone) == materials.GetUnlockedMaterialPitNum(zone);
}

int FeatureMainPageQueries::GetFreeTreasureHuntStartsLeft() {
    // The handler also returns the seconds until recovery through this argument; only the
    // remaining starts are used here.
    int64_t secToRecover = 0;
    return TreasureHuntDataHandler::Instance().GetFreeStartRemainTimesAndSecToRecover(secToRecover);
}

}  // namespace game

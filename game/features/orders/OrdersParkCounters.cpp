/*
 * Forwards both figures to the live handlers at each call and keeps no copy, so the answers follow
 * the handlers' current state.
 */
#include "game/features/orders/OrdersParkCounters.h"

#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"

namespace game {

int OrdersParkCounters::GetOrderFinishedTimes() const {
    return OrderSystemDataHandler::Instance().GetOrderFinishedTimes();
}

void OrdersParkCounters::AppendMaterialZoneAndPirUnlockCondition(std::string& out) const {
    MaterialDataHandler::Instance().AppendMaterialZoneAndPirUnlockCondition(out);
}

}  // namespace game

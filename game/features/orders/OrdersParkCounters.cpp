#include "game/features/orders/OrdersParkCounters.h"

#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"

namespace game {

int OrdersParkCounters::GetOrderFinishedTimes() const {
    return OrderSystemDataHandler::Instance().GetOrderFinishedTimes();
}

std::string OrdersParkCounters::GetMaterialZoneAndPirUnlockConditionToString() const {
    return MaterialDataHandler::Instance().GetMaterialZoneAndPirUnlockConditionToString();
}

}  // namespace game

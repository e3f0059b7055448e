/*
 * Answers the economy's three questions about the sculptures on show by passing each one to the
 * SnowSculptureDataHandler singleton. It keeps no state, so an answer is whatever the handler
 * reports at that moment.
 */
#include "game/features/orders/collections/SnowSculptureEconomySources.h"

#include "game/features/orders/collections/SnowSculptureDataHandler.h"

namespace game {

std::optional<int> SnowSculptureEconomySources::GetSnowSculptureIdOnBase(int baseDeviceId) const {
    return SnowSculptureDataHandler::Instance().GetSnowSculptureIdOnBase(baseDeviceId);
}

int SnowSculptureEconomySources::GetCurShowSnowSculptureNum() const {
    return SnowSculptureDataHandler::Instance().GetCurShowSnowSculptureNum();
}

float SnowSculptureEconomySources::GetCurShowSnowSculptureProfit() const {
    return SnowSculptureDataHandler::Instance().GetCurShowSnowSculptureProfit();
}

}  // namespace game

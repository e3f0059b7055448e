/*
 * Multiplies the praise band's factor by the ad boost's factor, so a zero from either makes the
 * rate zero.
 */
#include "game/state/rules/ParkProfitCalculateHelper.h"

#include "game/state/rules/PraiseDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"

namespace game {

float ParkProfitCalculateHelper::GetCurProfitRate() {
    return PraiseDataHandler::Instance().GetCurPraiseValueParkProfitTimes() *
           ResidentAdDataHandler::Instance().GetProfitTimes();
}

}  // namespace game

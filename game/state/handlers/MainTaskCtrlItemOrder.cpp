/*
 * Reads the progress from the park's own count of finished orders, keeping no second count.
 */
#include "game/state/handlers/MainTaskCtrlItemOrder.h"

#include "game/state/handlers/MainDataHandler.h"

namespace game {

float MainTaskCtrlItemOrder::GetCurProgressWhenInit() {
    return static_cast<float>(MainDataHandler::Instance().GetParkCounters().GetOrderFinishedTimes());
}

}  // namespace game

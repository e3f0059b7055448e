/*
 * Keeps whole-number counters as floats in the daily store; the nudge lets a stored 2.99999 read
 * as 3 instead of truncating to 2.
 */
#include "game/state/handlers/DailyCount.h"

#include "game/state/handlers/EveryDayStorageDataHandler.h"

namespace game {

int DailyCount::Get(const std::string& key, float defaultValue, float nudge) {
    return static_cast<int>(EveryDayStorageDataHandler::Instance().GetData(key, defaultValue).value + nudge);
}

void DailyCount::Set(const std::string& key, int value) {
    EveryDayStorageDataHandler::Instance().SayData(key, static_cast<float>(value));
}

}  // namespace game

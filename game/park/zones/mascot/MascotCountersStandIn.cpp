/*
 * Answers the mascot's counter questions directly from the daily store and the park record,
 * keeping no state of its own.
 */
#include "game/park/zones/mascot/MascotCountersStandIn.h"

#include "game/core/config/GameConfig.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/GamePlayDataHandler.h"

namespace game {

bool MascotCountersStandIn::HasRemainChanceToWatchAdRecover() {
    const float left = EveryDayStorageDataHandler::Instance()
                           .GetData(EveryDayStorageKey::mascotRemainWatchAdTime,
                                    static_cast<float>(GameConfig::mascotEveryDayWatchAdTime))
                           .value;
    // Only reads the number left; asking does not use up a refill.
    return left > 0;
}

void MascotCountersStandIn::AddMascotTotalSuccGenerateGuestNum() {
    ++GamePlayDataHandler::Instance().Storage().mascotTotalSuccGenerateGuestNum;
}

}  // namespace game

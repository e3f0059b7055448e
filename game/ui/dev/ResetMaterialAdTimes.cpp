/*
 * Writes zero to three counters kept by the daily storage handler.
 */
#include "game/ui/dev/ResetMaterialAdTimes.h"

#include "game/state/handlers/EveryDayStorageDataHandler.h"

namespace game {

void ResetMaterialAdTimes::Act() {
    auto& daily = EveryDayStorageDataHandler::Instance();
    // The keys are plain strings, so a misspelt one would leave its counter as it was.
    for (const char* key : {"ForcedRewardGlacierForestZoneMaterialTimes", "ForcedRewardPolarIceFishingZoneMaterialTimes",
                            "ForcedRewardSnowMountainMineZoneMaterialTimes"})
        daily.SayData(key, 0);
}

}  // namespace game

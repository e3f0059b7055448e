/*
 * Counts watched ads in the daily store and compares the count with the configured cap.
 */
#include "game/state/handlers/AdDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"

namespace game {

AdDataHandler& AdDataHandler::Instance() {
    return eng::SingletonInstance<AdDataHandler>();
}

bool AdDataHandler::CanWatchAd() {
    // The key shares its name with the cap but holds the count, 0 if nothing is stored. With a cap
    // of 5, counts 0 to 4 allow another ad and 5 does not.
    float count = EveryDayStorageDataHandler::Instance().GetData(EveryDayStorageKey::everyDaySeeAdMaxTime, 0).value;
    return count < static_cast<float>(GameConfig::everyDaySeeAdMaxTime);
}

void AdDataHandler::WatchAd() {
    auto& daily = EveryDayStorageDataHandler::Instance();
    float count = daily.GetData(EveryDayStorageKey::everyDaySeeAdMaxTime, 0).value + 1;
    // Stored before the check below, because `CanWatchAd` reads the count back from the store.
    daily.SayData(EveryDayStorageKey::everyDaySeeAdMaxTime, count);
    if (!CanWatchAd()) EventMgr::Instance().watchAdTotalNumberTodayArrive.Invoke();
    LogUtil::Log(StrUtil::ReplacePlaceHolder("------today see ad time: {0}", std::to_string(static_cast<int>(count))));
}

}  // namespace game

/*
 * Keeps the mascot's remaining ad refills in the daily counts and announces each refill by an
 * event. A free refill sends just the event and leaves the count alone.
 */
#include "game/state/handlers/MascotDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/DailyCount.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"

namespace game {

MascotDataHandler& MascotDataHandler::Instance() { return eng::SingletonInstance<MascotDataHandler>(); }

int MascotDataHandler::GetRemainWatchAdTime() const {
    return DailyCount::Get(EveryDayStorageKey::mascotRemainWatchAdTime, GameConfig::mascotEveryDayWatchAdTime, 0);
}

void MascotDataHandler::WatchAdToRecoverMascot(bool isFree) {
    if (!isFree) {
        DailyCount::Set(EveryDayStorageKey::mascotRemainWatchAdTime, GetRemainWatchAdTime() - 1);
        EveryDayStorageDataHandler::Instance().SaveLocalData();
    }
    // Sent after the count is lowered and saved, so a listener asking for the remaining refills
    // gets the new number.
    EventMgr::Instance().watchAdToRecoverMascot.Invoke();
}

}  // namespace game

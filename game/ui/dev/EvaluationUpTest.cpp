/*
 * Raises the counters through the handlers' own add-one calls, saves, then asks the app to quit
 * after a delay. The save follows the loop so that it holds the final totals.
 */
#include "game/ui/dev/EvaluationUpTest.h"

#include "engine/device/AppControl.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/time/TimeMgr.h"
#include "game/state/handlers/HotSellDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/MascotDataHandler.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/ui/dev/IDevToolServices.h"

namespace game {

void EvaluationUpTest::FinishAllCondition() {
    ItemDataHandler::Instance().GainItem(BigNumItemData::GetExp(BigNumber(kTimes)));
    IDevToolServices& services = IDevToolServices::Get();
    // Each call is made 9999 times and adds to what was counted before; the totals are not set to
    // 9999.
    for (int i = 0; i < kTimes; ++i) {
        HotSellDataHandler::Instance().AddHotSellTotalSuccTimesOneTime();
        SchoolGuestDataHandler::Instance().AddSchoolGuestSuccTime();
        MascotDataHandler::Instance().AddMascotTotalSuccGenerateGuestNum();
        UserDataHandler::Instance().AddUserSeeTime();
        services.AddOneToEventTotals();
    }
    MainDataHandler::SaveLocalData();
    // Without the timer service the totals are still saved, but the game keeps running.
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDoByTimer(
            kQuitDelay, [] { eng::AppControl::RequestQuit(); }, nullptr);
}

}  // namespace game

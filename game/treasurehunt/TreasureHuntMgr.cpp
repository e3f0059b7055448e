/*
 * Connects the hunt's saved state to the park's events and clock. Init picks one of two paths: a
 * locked hunt listens for experience changes until an unlock succeeds, an unlocked one gets a
 * timer that runs the recovery. Start and end events are followed in both cases.
 */
#include "game/treasurehunt/TreasureHuntMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"

namespace game {
namespace {

// Built in one place so that adding and removing hand the bus the same delegate.
eng::Delegate<> ExpListener() {
    return eng::Delegate<>::Static("TreasureHuntMgr.OnExpChanged", [] { TreasureHuntMgr::Instance().OnExpChanged(); });
}

}  // namespace

TreasureHuntMgr& TreasureHuntMgr::Instance() { return eng::SingletonInstance<TreasureHuntMgr>(); }

void TreasureHuntMgr::Init() {
    EventMgr& bus = EventMgr::Instance();
    if (!TreasureHuntDataHandler::Instance().IsUnlockTreasureHunt()) {
        bus.expChange.AddListener(ExpListener());
    } else if (TimeMgr::instance) {
        _timer = TimeMgr::instance->IntervalByTimer(1, [] { TreasureHuntMgr::Instance().OnEverySec(); });
    } else {
        LogUtil::LogErr("TreasureHuntMgr: 没有计时器,免费次数只在查询时恢复");
    }
    bus.treasureHuntStartOrEnd.AddListener(eng::Delegate<bool>::Static(
        "TreasureHuntMgr.OnTreasureHuntStartOrEnd", [](bool isStart) { TreasureHuntMgr::Instance().OnTreasureHuntStartOrEnd(isStart); }));
}

void TreasureHuntMgr::OnEverySec() { TreasureHuntDataHandler::Instance().CheckAndRecoverFreeStartTimes(); }

void TreasureHuntMgr::OnExpChanged() {
    if (!ItemDataHandler::Instance().IsExpEnough(GameConfig::treasureHuntUnlockNeedExp)) return;
    // A failed unlock leaves the listener in place, so the next experience change tries again;
    // only success goes on to remove it.
    if (!TreasureHuntDataHandler::Instance().TryUnlockTreasureHunt().result) return;
    EventMgr::Instance().expChange.RemoveListener(ExpListener());
}

}  // namespace game

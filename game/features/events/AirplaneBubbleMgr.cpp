/*
 * Starts the money airplane when the day's rules allow it, and adapts the shared bubble-event base
 * class to airplanes. The overrides at the end point the base at the airplane's day data, tutorial
 * gate, events and guest bubbles. This class adds no fields of its own; counts and levels are read
 * from AirplaneBubbleDataHandler.
 */
#include "game/features/events/AirplaneBubbleMgr.h"

#include <string>

#include "engine/core/Singleton.h"
#include "game/core/config/AirplaneBubbleConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/features/events/IBubbleEventServices.h"
#include "game/state/handlers/TutorialDataHandler.h"

namespace game {

AirplaneBubbleMgr& AirplaneBubbleMgr::Instance() { return eng::SingletonInstance<AirplaneBubbleMgr>(); }

bool AirplaneBubbleMgr::TryStartAirplaneEvent() {
    auto& data = AirplaneBubbleDataHandler::Instance();
    // Must come first: a refused start leaves before a flyer is requested or the lifetime count
    // grows.
    if (!data.Day().TryStart()) return false;
    if (AirplaneGiveMoneyEventMgr::instance)
        AirplaneGiveMoneyEventMgr::instance->StartEvent({});
    else
        LogUtil::LogErr("airplane: no AirplaneGiveMoneyEventMgr in the scene");
    // Counts accepted starts, not finished flights: the flyer is delivered through a callback, and
    // its outcome is not awaited here.
    data.AddAirplaneTotalSuccStartTimes();
    LogUtil::Log("airplane: event started");
    return true;
}

const AirplaneBubbleConfig* AirplaneBubbleMgr::GetCurLevelConfig() const {
    const int level = AirplaneBubbleDataHandler::Instance().GetTheLevelOfAirplaneToday();
    const AirplaneBubbleConfig* row = AirplaneBubbleConfigMgr::Instance().GetAirplaneBubbleConfigByLevel(level);
    if (!row) LogUtil::LogErr("飞机气泡阶段配置获取失败，level=" + std::to_string(level));
    return row;
}

// Takes the target from today's row, so a row with bubbleNum 5 passes 5, however many were
// collected before. Without a row the count stays as it is.
void AirplaneBubbleMgr::SetAirPlaneBubbleFullForTutorial() {
    if (const AirplaneBubbleConfig* row = GetCurLevelConfig())
        AirplaneBubbleDataHandler::Instance().SetBubbleNumFullForTutorial(row->bubbleNum);
}

BubbleEventDay& AirplaneBubbleMgr::Day() { return AirplaneBubbleDataHandler::Instance().Day(); }
// This answers for a tutorial passed earlier; GateEvent below supplies the signal for one that is
// still to finish.
bool AirplaneBubbleMgr::GatePassed() const { return TutorialDataHandler::Instance().CheckHasAirPlaneTutorialPass(); }
PlainEvent& AirplaneBubbleMgr::GateEvent() const { return EventMgr::Instance().airPlaneTutorialComplete; }
PlainEvent& AirplaneBubbleMgr::RemovedEvent() const { return EventMgr::Instance().airplaneBubbleRemoved; }
int AirplaneBubbleMgr::BubblesInPlay() const { return GuestBubbleMgr::Instance().AirPlane().GetCurBubbleNum(); }
void AirplaneBubbleMgr::GiveOneBubble() { GuestBubbleMgr::Instance().AirPlane().ShowBubble(); }
int AirplaneBubbleMgr::SideBubble() const { return IBubbleEventServices::AirplaneBubble; }

}  // namespace game

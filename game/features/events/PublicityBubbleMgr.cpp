/*
 * Fills in the steps that BubbleEventMgrBase leaves open and so ties the shared bubble flow to the
 * publicity event: its day data, tutorial gate, removal signal, bubble count and way of giving a
 * bubble. The class has no fields of its own; the day belongs to PublicityBubbleDataHandler.
 */
#include "game/features/events/PublicityBubbleMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/features/events/IBubbleEventServices.h"
#include "game/features/events/PublicityBubbleDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"

namespace game {

PublicityBubbleMgr& PublicityBubbleMgr::Instance() { return eng::SingletonInstance<PublicityBubbleMgr>(); }

bool PublicityBubbleMgr::TryStartPublicityEvent() {
    if (!Day().TryStart()) return false;
    LogUtil::Log("publicity: event started");
    return true;
}

// A reference to the handler's own object, not a copy, so what is spent through this manager shows
// at once in the numbers the publicity window reads.
BubbleEventDay& PublicityBubbleMgr::Day() { return PublicityBubbleDataHandler::Instance().Day(); }
bool PublicityBubbleMgr::GatePassed() const { return TutorialDataHandler::Instance().HasBadBehaviourTutorialPass(); }
PlainEvent& PublicityBubbleMgr::GateEvent() const { return EventMgr::Instance().badBehaviourTutorialComplete; }
PlainEvent& PublicityBubbleMgr::RemovedEvent() const { return EventMgr::Instance().publicityBubbleRemoved; }
int PublicityBubbleMgr::BubblesInPlay() const { return GuestBubbleMgr::Instance().GetCurPublicityBubbleNum(); }
void PublicityBubbleMgr::GiveOneBubble() { GuestBubbleMgr::Instance().ShowPublicityBubble(); }
int PublicityBubbleMgr::SideBubble() const { return IBubbleEventServices::PublicityBubble; }

}  // namespace game

/*
 * Joins the airplane kind to the airplane event: taps go on to AirplaneBubbleMgr, and
 * airplaneBubbleRemoved is named as the removal event.
 */
#include "game/features/events/GuestAirPlaneBubbleMgr.h"

#include "game/core/events/EventMgr.h"
#include "game/features/events/AirplaneBubbleMgr.h"

namespace game {

void GuestAirPlaneBubbleMgr::Collect(eng::Vector2 bubblePos) { AirplaneBubbleMgr::Instance().ClickAirplaneBubble(bubblePos); }

PlainEvent& GuestAirPlaneBubbleMgr::RemovedEvent() const { return EventMgr::Instance().airplaneBubbleRemoved; }

}  // namespace game

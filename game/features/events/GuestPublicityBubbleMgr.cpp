/*
 * Plugs the publicity event into the shared event-bubble flow: taps go to PublicityBubbleMgr with
 * their position, removals raise publicityBubbleRemoved.
 */
#include "game/features/events/GuestPublicityBubbleMgr.h"

#include "game/core/events/EventMgr.h"
#include "game/features/events/PublicityBubbleMgr.h"

namespace game {

void GuestPublicityBubbleMgr::Collect(eng::Vector2 bubblePos) {
    PublicityBubbleMgr::Instance().ClickPublicityBubble(bubblePos);
}

PlainEvent& GuestPublicityBubbleMgr::RemovedEvent() const { return EventMgr::Instance().publicityBubbleRemoved; }

}  // namespace game

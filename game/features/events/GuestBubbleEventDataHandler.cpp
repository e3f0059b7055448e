/*
 * Turns a tapped bubble into praise. GuestBubbleMgr calls it for each tap whatever the kind, so
 * the filter by kind sits here.
 */
#include "game/features/events/GuestBubbleEventDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/state/rules/PraiseDataHandler.h"

namespace game {

GuestBubbleEventDataHandler& GuestBubbleEventDataHandler::Instance() {
    return eng::SingletonInstance<GuestBubbleEventDataHandler>();
}

void GuestBubbleEventDataHandler::OnBubbleComplete(GuestBubbleEnum guestBubbleType) {
    if (guestBubbleType == GuestBubbleEnum::PraiseValue) PraiseDataHandler::Instance().AddPraiseByGuestBubble();
}

}  // namespace game

/*
 * Queues bubble requests and gives each to the next new guest, then raises RemovedEvent once the
 * place is free again. Subclasses supply the kind, the reward and the event.
 */
#include "game/features/events/GuestEventBubbleMgrBase.h"

#include "game/core/config/GameConfig.h"
#include "game/features/events/IBubbleEventServices.h"

namespace game {

void GuestEventBubbleMgrBase::ShowBubble() {
    // Past the limit the request is dropped, not queued: with a limit of 3, one waiting and two
    // carried refuse a fourth.
    if (GetCurBubbleNum() < GameConfig::guestBubbleMaxNumEachType) ++waitingGenBubbleNum;
}

GuestBubbleEnum GuestEventBubbleMgrBase::ShouldShowBubble() {
    return waitingGenBubbleNum > 0 ? Kind() : GuestBubbleEnum::None;
}

void GuestEventBubbleMgrBase::OnGenGuest(IBubbleGuest* guest) {
    if (waitingGenBubbleNum > 0) --waitingGenBubbleNum;
    // A guest that leaves before its bubble showed frees its place as a removed bubble would.
    FollowGuest(guest, [this](const IBubbleGuest* left) {
        // A bubble on screen raises the event itself through OnBubbleRemove, so raising it here
        // too would count one place twice.
        if (!IsShowingFor(left)) RemovedEvent().Invoke();
    });
}

void GuestEventBubbleMgrBase::OnBubbleClick(IBubbleView* bubble) {
    RemoveGuest(bubble->GetBubbleGuest());
    const eng::Vector3 pos = bubble->GetBubbleWorldPos();
    Collect(eng::Vector2{pos.x, pos.y});
    BubbleEventServices::Get().Analytics(TapAnalytics());
}

void GuestEventBubbleMgrBase::OnBubbleRemove(IBubbleView* bubble) {
    RemovedEvent().Invoke();
    GuestBubbleSubMgrBase::OnBubbleRemove(bubble);
}

}  // namespace game

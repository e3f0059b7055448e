#pragma once
#include "engine/core/Vector.h"
#include "game/core/events/EventTypes.h"
#include "game/features/events/BubbleEventsAnalyticsEnum.h"
#include "game/features/events/GuestBubbleSubMgrBase.h"

namespace game {

// The bubbles an event hands out one at a time (airplane, publicity): each waits for the next new guest, at most
// three in play (waiting plus carried), and a tap collects it for the event.
class GuestEventBubbleMgrBase : public GuestBubbleSubMgrBase {
public:
    int waitingGenBubbleNum = 0;

    void ShowBubble();
    GuestBubbleEnum ShouldShowBubble() override;
    void OnGenGuest(IBubbleGuest* guest) override;
    int GetCurBubbleNum() const { return waitingGenBubbleNum + static_cast<int>(guestWithBubble.size()); }
    void OnBubbleClick(IBubbleView* bubble) override;
    void OnBubbleRemove(IBubbleView* bubble) override;

protected:
    virtual GuestBubbleEnum Kind() const = 0;
    virtual void Collect(eng::Vector2 bubblePos) = 0;
    virtual BubbleEventsAnalyticsEnum TapAnalytics() const = 0;
    virtual PlainEvent& RemovedEvent() const = 0;
};

}  // namespace game

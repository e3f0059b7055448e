#pragma once
#include "game/features/events/GuestEventBubbleMgrBase.h"

namespace game {

// The publicity bubbles over guests; a tap counts toward the publicity event.
class GuestPublicityBubbleMgr : public GuestEventBubbleMgrBase {
protected:
    GuestBubbleEnum Kind() const override { return GuestBubbleEnum::Publicity; }
    void Collect(eng::Vector2 bubblePos) override;
    BubbleEventsAnalyticsEnum TapAnalytics() const override { return BubbleEventsAnalyticsEnum::ClickPublicityGuestBubble; }
    PlainEvent& RemovedEvent() const override;
};

}  // namespace game

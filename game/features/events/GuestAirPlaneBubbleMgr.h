#pragma once
#include "game/features/events/GuestEventBubbleMgrBase.h"

namespace game {

// The airplane bubbles over guests; a tap counts toward the money airplane.
class GuestAirPlaneBubbleMgr : public GuestEventBubbleMgrBase {
protected:
    GuestBubbleEnum Kind() const override { return GuestBubbleEnum::AirPlane; }
    void Collect(eng::Vector2 bubblePos) override;
    BubbleEventsAnalyticsEnum TapAnalytics() const override { return BubbleEventsAnalyticsEnum::ClickAirplaneGuestBubble; }
    PlainEvent& RemovedEvent() const override;
};

}  // namespace game

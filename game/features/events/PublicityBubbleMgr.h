#pragma once
#include "game/features/events/BubbleEventMgrBase.h"

namespace game {

// The publicity event: after the bad-behaviour tutorial, publicity bubbles are handed to new guests on a timer; a
// full set spent on the main page's gather bubble opens the publicity window, which brings a crowd of guests.
class PublicityBubbleMgr : public BubbleEventMgrBase {
public:
    static PublicityBubbleMgr& Instance();

    void StartPublicityCDTiming() { StartCDTiming(); }
    void AddOnePublicityBubbleToGuest() { AddOneBubbleToGuest(); }
    void OnPublicityBubbleRemoved() { OnBubbleRemoved(); }
    // Also called by a bad behaviour tapped late, whatever the state of the gate tutorial.
    void ClickPublicityBubble(eng::Vector2 bubblePos) { ClickBubble(bubblePos); }
    // Spends the bubbles and counts the event; the caller opens the publicity window on true.
    bool TryStartPublicityEvent();

protected:
    BubbleEventDay& Day() override;
    bool GatePassed() const override;
    PlainEvent& GateEvent() const override;
    PlainEvent& RemovedEvent() const override;
    int BubblesInPlay() const override;
    void GiveOneBubble() override;
    int SideBubble() const override;
    const char* Name() const override { return "publicity"; }
    const char* Token() const override { return "PublicityBubbleMgr"; }
};

}  // namespace game

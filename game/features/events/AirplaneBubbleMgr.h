#pragma once
#include "game/core/config/AirplaneBubbleConfig.h"
#include "game/features/events/BubbleEventMgrBase.h"

namespace game {

// The airplane event: after the airplane tutorial, airplane bubbles are handed to new guests on a timer; a full
// set spent on the main page's gather bubble starts the money airplane.
class AirplaneBubbleMgr : public BubbleEventMgrBase {
public:
    static AirplaneBubbleMgr& Instance();

    void StartAirplaneCDTiming() { StartCDTiming(); }
    void AddOneAirplaneBubbleToGuest() { AddOneBubbleToGuest(); }
    void OnAirplaneBubbleRemoved() { OnBubbleRemoved(); }
    void ClickAirplaneBubble(eng::Vector2 bubblePos) { ClickBubble(bubblePos); }
    bool TryStartAirplaneEvent();
    // Today's level row; null with an error line.
    const AirplaneBubbleConfig* GetCurLevelConfig() const;
    void SetAirPlaneBubbleFullForTutorial();

protected:
    BubbleEventDay& Day() override;
    bool GatePassed() const override;
    PlainEvent& GateEvent() const override;
    PlainEvent& RemovedEvent() const override;
    int BubblesInPlay() const override;
    void GiveOneBubble() override;
    int SideBubble() const override;
    const char* Name() const override { return "airplane"; }
    const char* Token() const override { return "AirplaneBubbleMgr"; }
};

}  // namespace game

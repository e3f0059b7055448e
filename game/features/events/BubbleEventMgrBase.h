#pragma once
#include "engine/core/Vector.h"
#include "game/core/events/EventTypes.h"
#include "game/features/events/BubbleEventDay.h"

namespace game {

// The timed hand-out and the collecting of one bubble event (airplane, publicity): once its gate tutorial is
// passed, every so often one more bubble waits for the next new guest, at most three in play; a tapped bubble is
// collected and flies to the main page's gather bubble. One hand-out delay runs at a time.
class BubbleEventMgrBase {
public:
    virtual ~BubbleEventMgrBase() = default;

    void Init();
    void StartCDTiming();
    void AddOneBubbleToGuest();
    void OnBubbleRemoved();
    void ClickBubble(eng::Vector2 bubblePos);

    bool IsDelayPending() const { return delayPending_; }
    bool IsWaitingForRoom() const { return waitingForRoom_; }

protected:
    virtual BubbleEventDay& Day() = 0;
    virtual bool GatePassed() const = 0;
    virtual PlainEvent& GateEvent() const = 0;
    virtual PlainEvent& RemovedEvent() const = 0;
    virtual int BubblesInPlay() const = 0;
    virtual void GiveOneBubble() = 0;
    // The side column's gather bubble of this event.
    virtual int SideBubble() const = 0;
    // The event's name in the info lines.
    virtual const char* Name() const = 0;
    // The listeners' tokens, one per event.
    virtual const char* Token() const = 0;

private:
    void OnDelay();

    bool delayPending_ = false;
    bool waitingForRoom_ = false;
};

}  // namespace game

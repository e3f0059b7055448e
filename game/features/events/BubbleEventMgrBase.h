#pragma once
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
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
    // Room for the longest info line, made at Init.
    static constexpr size_t kLineRoom = 96;

    void OnDelay();
    // "<name> bubbles: <what>", put together in the kept line; numbers are appended to it.
    std::string& Line(std::string_view what);
    // The listener that waits for room, made once.
    const eng::Delegate<>& RoomListener();

    bool delayPending_ = false;
    bool waitingForRoom_ = false;
    std::string line_;
    eng::Delegate<> roomListener_;
};

}  // namespace game

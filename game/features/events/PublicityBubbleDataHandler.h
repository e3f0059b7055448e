#pragma once
#include "game/features/events/BubbleEventDay.h"
#include "game/features/events/PublicityBubbleDto.h"

namespace game {

// The publicity event's day (bubbles collected, today's level and its events) and the guests of the event in
// progress.
class PublicityBubbleDataHandler {
public:
    static PublicityBubbleDataHandler& Instance();
    PublicityBubbleDataHandler();

    int GetTheBubbleNumOfPublicityToday() const { return day_.GetBubbleNum(); }
    int GetTheLevelOfPublicityToday() const { return day_.GetLevel(); }
    int GetTheTimesOfPublicityThisLevel() const { return day_.GetTimes(); }
    void AddTheBubbleNumOfPublicityToday() { day_.AddBubbleNum(); }
    void UseTheBubbleNumOfPublicityToday(int num) { day_.UseBubbleNum(num); }
    void AddTheLevelOfPublicityToday() { day_.AddLevel(); }
    void AddTheTimesOfPublicityThisLevel() { day_.AddTimes(); }
    void CleanTheTimesOfPublicityThisLevel() { day_.CleanTimes(); }
    bool IsMaxLevelOfPublicity() const { return day_.IsMaxLevel(); }
    bool IsMaxTimesOfPublicityThisLevel() const { return day_.IsMaxTimesThisLevel(); }
    bool CanStartEvent() const { return day_.CanStartEvent(); }
    bool CanAppearPublicityBubbleToday() const { return day_.CanAppearBubbleToday(); }
    PublicityBubbleDto GetPublicityBubbleDto() const;

    // Draws the guests of the event from today's row (0 without one) and keeps the number.
    int GetRandomGuestNumThisLevel();
    // The camera to the first spawn point and the drawn guests into the park.
    void AppearGuest();
    int GetGuestNum() const { return _guestNum; }

    BubbleEventDay& Day() { return day_; }

private:
    BubbleEventDay day_;
    int _guestNum = 0;
};

}  // namespace game

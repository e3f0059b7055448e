/*
 * Keeps two kinds of airplane progress behind one shared object. The daily calls are thin forwards
 * to day_, which holds the rules for levels, times and bubbles. The lifetime count of starts lives
 * in the storage record handed over by Init, so it needs that call first, while day_ is built
 * without the record.
 */
#pragma once
#include <memory>

#include "game/features/events/AirplaneBubbleDto.h"
#include "game/features/events/BubbleEventDay.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The airplane event's day: bubbles collected, today's level and its events; and the airplanes started over the
// whole game, kept in the park record.
class AirplaneBubbleDataHandler {
public:
    static AirplaneBubbleDataHandler& Instance();
    AirplaneBubbleDataHandler();

    // Shares ownership of the record, so increments made here land in the same object its other
    // holders see. Before this call the lifetime count reads 0 and adding to it does nothing.
    void Init(std::shared_ptr<GamePlayStorageModel> storageModel) { _storageModel = std::move(storageModel); }

    int GetTheBubbleNumOfAirplaneToday() const { return day_.GetBubbleNum(); }
    int GetTheLevelOfAirplaneToday() const { return day_.GetLevel(); }
    int GetTheTimesOfAirplaneThisLevel() const { return day_.GetTimes(); }
    void AddTheBubbleNumOfAirplaneToday() { day_.AddBubbleNum(); }
    void UseTheBubbleNumOfAirplaneToday(int num) { day_.UseBubbleNum(num); }
    void AddTheLevelOfAirplaneToday() { day_.AddLevel(); }
    void AddTheTimesOfAirplaneThisLevel() { day_.AddTimes(); }
    void CleanTheTimesOfAirplaneThisLevel() { day_.CleanTimes(); }
    bool IsMaxLevelOfAirplane() const { return day_.IsMaxLevel(); }
    bool IsMaxTimesOfAirplaneThisLevel() const { return day_.IsMaxTimesThisLevel(); }
    bool CanStartEvent() const { return day_.CanStartEvent(); }
    bool CanAppearAirplaneBubbleToday() const { return day_.CanAppearBubbleToday(); }
    AirplaneBubbleDto GetAirplaneBubbleDto() const;
    int GetAirplaneTotalSuccStartTimes() const { return _storageModel ? _storageModel->AirplaneTotalSuccStartTimes : 0; }
    void AddAirplaneTotalSuccStartTimes() {
        if (_storageModel) ++_storageModel->AirplaneTotalSuccStartTimes;
    }
    void SetBubbleNumFullForTutorial(int num) { day_.SetBubbleNum(num); }

    // Gives out the day object itself, not a copy, so the bubble manager's changes show in the
    // getters above.
    BubbleEventDay& Day() { return day_; }

private:
    std::shared_ptr<GamePlayStorageModel> _storageModel;
    BubbleEventDay day_;
};

}  // namespace game

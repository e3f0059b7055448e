#pragma once
#include <vector>

#include "game/features/events/BubbleEventDay.h"

namespace game {

// The level rows of a bubble event's table as the day's rules read them, appended to `stages`.
template <class Config>
void ToBubbleStages(const std::vector<Config>& rows, std::vector<BubbleEventDay::Stage>& stages) {
    stages.reserve(stages.size() + rows.size());
    for (const Config& row : rows) {
        BubbleEventDay::Stage stage;
        stage.level = row.level;
        if (row.occurInterval.size() >= 2) {
            stage.intervalFrom = row.occurInterval[0];
            stage.intervalTo = row.occurInterval[1];
        }
        stage.bubbleNum = row.bubbleNum;
        stage.eventTimes = row.eventTimes;
        stages.push_back(stage);
    }
}

}  // namespace game

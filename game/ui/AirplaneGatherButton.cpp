/*
 * Supplies the gather bubble with its counts and start action, and lets the tutorial swap the
 * target for 1 and back.
 */
#include "game/ui/AirplaneGatherButton.h"

#include "engine/core/Log.h"
#include "game/ui/MainPageAnalytics.h"

namespace game {

void AirplaneGatherButton::RefreshCounts() {
    SetCounts(IMainPageQueries::Get().GetAirplaneBubbles());
    eng::Log::Info("当前收集度:" + std::to_string(proNum) + " 目标收集度:" + std::to_string(needNum));
}

bool AirplaneGatherButton::TryStartEvent() {
    if (!IMainPageQueries::Get().TryStartAirplaneEvent()) return false;
    MainPageAnalytics::ClickAirplaneStartEventBubble();
    return true;
}

// Pair each call with ResumeNeedNumForTutorial: a second call in between would save 1 as the
// target to restore.
void AirplaneGatherButton::SetNeedNumForTutorial() {
    originNeedNum = needNum;
    needNum = 1;
    SetProTxt();
}

void AirplaneGatherButton::ResumeNeedNumForTutorial() {
    needNum = originNeedNum;
    SetProTxt();
}

}  // namespace game

#include "game/ui/AirplaneGatherButton.h"

#include "engine/core/Log.h"

namespace game {

void AirplaneGatherButton::MInit() {
    SetAirplaneGatherProNum();
    type = DynamicBubbleType::AirplaneBubble;
    GatherButton::MInit();
}

void AirplaneGatherButton::SetAirplaneGatherProNum() {
    SetCounts(IMainPageQueries::Get().GetAirplaneBubbles());
    eng::Log::Info("当前收集度:" + std::to_string(proNum) + " 目标收集度:" + std::to_string(needNum));
}

void AirplaneGatherButton::PlayBubbleView() {
    SetAirplaneGatherProNum();
    SetProAddNum();
}

void AirplaneGatherButton::OnBtn() {
    if (!IMainPageQueries::Get().TryStartAirplaneEvent()) return;
    SetAirplaneGatherProNum();
    GatherButton::OnBtn();
}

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

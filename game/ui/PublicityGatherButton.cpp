#include "game/ui/PublicityGatherButton.h"

#include "engine/core/Log.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"

namespace game {

void PublicityGatherButton::MInit() {
    SetPublicityGatherProNum();
    type = DynamicBubbleType::PublicityBubble;
    GatherButton::MInit();
}

void PublicityGatherButton::SetPublicityGatherProNum() {
    SetCounts(IMainPageQueries::Get().GetPublicityBubbles());
    eng::Log::Info("需要数量:" + std::to_string(needNum) + " 现在数量:" + std::to_string(proNum));
}

void PublicityGatherButton::PlayBubbleView() {
    SetPublicityGatherProNum();
    SetProAddNum();
}

void PublicityGatherButton::OnBtn() {
    if (!IMainPageQueries::Get().TryStartPublicityEvent()) return;
    SetPublicityGatherProNum();
    GatherButton::OnBtn();
    if (WindowMgr::instance) WindowMgr::instance->ShowAsync<WindowBase>(WindowPrefabKeyEnum::publicityWindow, nullptr);
}

}  // namespace game

/*
 * Supplies the publicity side of the gather button: its counts, the attempt to start the event,
 * and the window shown for a started one.
 */
#include "game/ui/PublicityGatherButton.h"

#include "engine/core/Log.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/ui/MainPageAnalytics.h"

namespace game {

void PublicityGatherButton::RefreshCounts() {
    SetCounts(IMainPageQueries::Get().GetPublicityBubbles());
    eng::Log::Info("需要数量:" + std::to_string(needNum) + " 现在数量:" + std::to_string(proNum));
}

bool PublicityGatherButton::TryStartEvent() {
    // A refused start returns before the analytics call, so only successful starts are reported.
    if (!IMainPageQueries::Get().TryStartPublicityEvent()) return false;
    MainPageAnalytics::ClickPublicityStartEventBubble();
    return true;
}

void PublicityGatherButton::OnEventStarted() {
    if (WindowMgr::instance) WindowMgr::instance->ShowAsync<WindowBase>(WindowPrefabKeyEnum::publicityWindow, nullptr);
}

}  // namespace game

/*
 * Reports the tap to analytics, then opens the order window through the base class.
 */
#include "game/ui/MainPageOrderButton.h"

#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/ui/MainPageAnalytics.h"

namespace game {

void MainPageOrderButton::OnClicked() {
    MainPageAnalytics::OpenOrderSystemWindow();
    OpenWindow(WindowPrefabKeyEnum::orderSystemWindow);
}

}  // namespace game

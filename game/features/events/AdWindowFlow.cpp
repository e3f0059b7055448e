/*
 * Passes ad requests on to the park event services and the fail toast to the window manager, doing
 * nothing when there is no manager.
 */
#include "game/features/events/AdWindowFlow.h"

#include "game/core/windows/WindowMgr.h"
#include "game/features/events/ParkEventServices.h"

namespace game {

void AdWindowFlow::ShowAdFailToast() {
    if (WindowMgr::instance) WindowMgr::instance->ShowAdFailToast();
}

void AdWindowFlow::Start(int placement, std::function<void()> success, std::function<void()> fail) {
    ParkEventServices::WatchRewardAd(placement, std::move(success), std::move(fail));
}

}  // namespace game

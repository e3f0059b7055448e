#include "game/startup/MainTaskGoTos.h"

#include "game/core/config/MainTaskConfig.h"
#include "game/core/config/MainTaskTypeEnum.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/ui/maintask/MainTaskGoTo.h"

namespace game {
namespace {

// An order task opens the order board once the board is open to the player; the task window closes either way.
bool FinishOrderGoTo(const MainTaskConfig&) {
    if (!OrderSystemDataHandler::Instance().IsUnlockOrderSystem() || !WindowMgr::instance) return true;
    WindowMgr::instance->ShowAsync<OrderSystemWindow>(WindowPrefabKeyEnum::orderSystemWindow,
                                                      [](OrderSystemWindow* window) {
                                                          if (window) window->Init();
                                                      });
    return true;
}

}  // namespace

void MainTaskGoTos::Install() {
    MainTaskGoTo::Install(static_cast<int>(MainTaskTypeEnum::FinishOrder), FinishOrderGoTo);
}

}  // namespace game

/*
 * Opens the warehouse window on a tap and reads the owned materials inside the callback, so the
 * grid shows the amounts held when the window arrives.
 */
#include "game/features/orders/materials/WarehouseZone.h"

#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/materials/WarehouseWindow.h"

namespace game {

void WarehouseZone::OnClick() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<WarehouseWindow>("WarehouseWindow", [](WarehouseWindow* window) {
        if (window) window->Init(MaterialDataHandler::Instance().GetAllOwnMaterial());
    });
}

}  // namespace game

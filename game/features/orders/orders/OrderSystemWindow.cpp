/*
 * Ties the tile board and the details panel together. ExistOrNotExistOrder is the centre: it
 * copies the orders that are not deleted, has the tiles rebuilt and ticks one of them, and the
 * selected order reaches the panel through OnTickOrderItem. Init must bind both parts before the
 * first rebuild, since they call back into this window. On exit a waiting courier is sent off
 * before the window closes.
 */
#include "game/features/orders/orders/OrderSystemWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "game/core/events/EventMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemZone.h"

namespace game {

namespace {

OrderSystemDataHandler& Orders() { return OrderSystemDataHandler::Instance(); }

}  // namespace

void OrderSystemWindow::Start() {
    if (!inited_) Init();
}

void OrderSystemWindow::Init() {
    if (inited_) return;
    // Set first, because both Start and whoever opens the window may call Init, and a second pass
    // would add the listeners twice.
    inited_ = true;
    if (itemMgr) itemMgr->Init(this);
    if (particularsMgr) particularsMgr->Init(this);
    for (const auto* button : {&maskBtn, &exitBtn})
        if (*button) (*button)->onClick.AddListener(eng::Delegate<>::Method(this, &OrderSystemWindow::OnExitByMask));
    ExistOrNotExistOrder(-1);
    // Started after the first rebuild, because the countdown looks at items to decide whether to
    // show the waiting look.
    if (particularsMgr) initCo = StartRoutine(particularsMgr->WaitTime());
}

void OrderSystemWindow::ExistOrNotExistOrder(int itemId) {
    // Runs before the copy below, so the tiles and the panel get the updated profits.
    Orders().UpdateAdOrdersProfit();
    items = {};
    for (const auto& order : Orders().GetCurOrders())
        if (order.orderState != OrderStateEnum::Delete) items.push_back(order);
    if (itemMgr) itemMgr->RefreshAllOrder(items);
    // With no orders the panel is left as it is; the countdown switches it to the waiting look.
    if (items.empty() || !itemMgr || !particularsMgr) return;
    particularsMgr->SetHaveOrderState();
    OrderSystemItem* selected = itemId == -1 ? nullptr : itemMgr->GetOrderSystemItemByOrderData(itemId);
    // Reached for -1 and also when the wanted order no longer has a tile.
    if (!selected) {
        for (OrderSystemItem* tile : itemMgr->GetOrderItems())
            if (tile->data.orderState == OrderStateEnum::Complete) {
                selected = tile;
                break;
            }
    }
    if (!selected) selected = itemMgr->GetRandomOrderItem();
    if (selected) {
        selected->OnTick();
        return;
    }
    // Orders exist but none could be placed: nothing to show in the panel.
    itemMgr->n_ItemID = -1;
    particularsMgr->SetNothingState();
}

void OrderSystemWindow::OnTickOrderItem(const Order& order) {
    if (particularsMgr) particularsMgr->SelectOtherOrder(order);
}

void OrderSystemWindow::StopInitCo() {
    if (initCo) eng::Routines::Stop(initCo);
    initCo = {};
}

void OrderSystemWindow::SendCourier() {
    if (OrderSystemZone::instance) OrderSystemZone::instance->CreateCourierAndZoneState();
    EventMgr::Instance().courierStartEvent.Invoke();
}

void OrderSystemWindow::OnExitWindow(bool isMove) {
    // A second tap during closing would otherwise send the courier again.
    if (IsClosing()) return;
    if (Orders().HaveCourier()) {
        if (isMove) {
            auto& services = OrdersServices::Get();
            services.LockFullScreen(5);
            eng::Vector3 office = OrderSystemZone::instance ? OrderSystemZone::instance->transform().position()
                                                            : eng::Vector3{};
            // The courier appears once the camera has arrived. The callback captures nothing from
            // this window, which is closed right below and may be gone by then.
            services.FocusByPos(office, IOrdersServices::FocusDoNotChange, [] {
                OrdersServices::Get().UnlockFullScreen();
                if (OrderSystemZone::instance) OrderSystemZone::instance->CreateCourierAndZoneState();
                EventMgr::Instance().courierStartEvent.Invoke();
            });
        } else {
            SendCourier();
        }
    }
    Close();
}

void OrderSystemWindow::Remove() {
    // The panel's countdown is stopped before the base class takes the window down.
    if (particularsMgr) particularsMgr->StopCoroutineTime();
    WindowBase::Remove();
}

}  // namespace game

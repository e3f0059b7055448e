/*
 * Decides when the order handler is asked to act, while the orders themselves stay in that
 * handler. Init branches on the lock: an unlocked board is brought up to today and gets its
 * one-second timer, a locked one waits for experience and starts the timer on unlocking. Listeners
 * with a finite job are dropped once that job is done, and OnDestroy removes whatever remains.
 */
#include "game/features/orders/OrderSystemMgr.h"

#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemZone.h"
#include "game/state/handlers/ItemDataHandler.h"

namespace game {

namespace {

OrderSystemDataHandler& Orders() { return OrderSystemDataHandler::Instance(); }

}  // namespace

void OrderSystemMgr::Init() {
    auto& events = EventMgr::Instance();
    if (Orders().IsUnlockOrderSystem()) {
        // Reopening the park on the same day keeps the current orders; they are regenerated only
        // if today's update has not happened yet.
        if (!Orders().IsOrderSystemUpdateToday()) Orders().UpdateAllOrder(false);
        StartSecUpdate();
    } else {
        if (OrderSystemZone::instance) OrderSystemZone::instance->SetNotLockZoneView();
        events.expChange.AddListener(PlainEvent::Listener::Method(this, &OrderSystemMgr::OnExpChanged));
    }
    if (!Orders().IsHighestOrderQualityUpgradeToMax())
        events.unlockMaterialEvent.AddListener(IntEvent::Listener::Method(this, &OrderSystemMgr::OnUnlockMaterial));
    events.courierStartEvent.AddListener(PlainEvent::Listener::Method(this, &OrderSystemMgr::OnCourierStart));
    events.watchAdTotalNumberTodayArrive.AddListener(
        PlainEvent::Listener::Method(this, &OrderSystemMgr::OnWatchAdTotalNumberTodayArrive));
}

void OrderSystemMgr::OnDestroy() {
    auto& events = EventMgr::Instance();
    // All four listeners are removed without checking which ones Init attached or which have
    // already gone.
    events.expChange.RemoveListener(PlainEvent::Listener::Method(this, &OrderSystemMgr::OnExpChanged));
    events.unlockMaterialEvent.RemoveListener(IntEvent::Listener::Method(this, &OrderSystemMgr::OnUnlockMaterial));
    events.courierStartEvent.RemoveListener(PlainEvent::Listener::Method(this, &OrderSystemMgr::OnCourierStart));
    events.watchAdTotalNumberTodayArrive.RemoveListener(
        PlainEvent::Listener::Method(this, &OrderSystemMgr::OnWatchAdTotalNumberTodayArrive));
    SceneInstance<OrderSystemMgr>::OnDestroy();
}

void OrderSystemMgr::StartSecUpdate() {
    // An existing timer is kept, so a second call cannot make the updates run twice a second.
    if (!TimeMgr::instance || _intervalTimer) return;
    _intervalTimer = TimeMgr::instance->IntervalByTimer(1, [self = eng::Ref<OrderSystemMgr>(this)] {
        if (OrderSystemMgr* mgr = self.Get()) mgr->OnSecUpdate();
    });
}

void OrderSystemMgr::OnExpChanged() {
    if (!ItemDataHandler::Instance().IsExpEnough(GameConfig::orderSystemUnlockNeedExp)) return;
    // On refusal the listener stays attached, so the next experience change tries again.
    if (!Orders().TryUnlockOrderSystem().result) return;
    EventMgr::Instance().expChange.RemoveListener(PlainEvent::Listener::Method(this, &OrderSystemMgr::OnExpChanged));
    StartSecUpdate();
}

void OrderSystemMgr::OnSecUpdate() {
    Orders().UpdateOrdersStateByIsMaterialEnough();
    Orders().UpdateAllDeleteOrderByTimeEnds();
}

void OrderSystemMgr::OnUnlockMaterial(int) {
    // Orders are filled up only when the quality really rose. The maximum is tested separately,
    // because after it no further material can raise the quality.
    if (Orders().TryUpgradeCurMaxOrderQuality().result) Orders().FillUpCurOrders();
    if (Orders().IsHighestOrderQualityUpgradeToMax())
        EventMgr::Instance().unlockMaterialEvent.RemoveListener(
            IntEvent::Listener::Method(this, &OrderSystemMgr::OnUnlockMaterial));
}

void OrderSystemMgr::OnWatchAdTotalNumberTodayArrive() {
    // This listener is attached even while the board is locked, hence the check before touching
    // orders.
    if (Orders().IsUnlockOrderSystem()) Orders().ReplaceAllAdOrders();
}

void OrderSystemMgr::OnCourierStart() { Orders().CleanCourier(); }

}  // namespace game

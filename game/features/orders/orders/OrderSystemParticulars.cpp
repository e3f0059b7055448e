/*
 * Drives the details panel beside the order board. The window hands it the selected order through
 * SelectOtherOrder; the panel keeps a copy in data, switches the scene objects that suit the
 * order's type, and its buttons then act on that copy. Buttons that change the orders call the
 * data handler first and then ask the window to rebuild, which comes back here with a new
 * selection. A routine ticking once a second counts down to the next replacement order and takes
 * over the panel while the board is empty. Its handle co is separate from the one the window holds
 * for the countdown started on opening.
 */
#include "game/features/orders/orders/OrderSystemParticulars.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routines.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/orders/GuestUpgradeWindow.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/state/handlers/AdDataHandler.h"

namespace game {

namespace {

OrderSystemDataHandler& Orders() { return OrderSystemDataHandler::Instance(); }

void Toast(const std::string& text) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(text, 1);
}

}  // namespace

void OrderSystemParticulars::Show(const eng::Ref<eng::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void OrderSystemParticulars::Show(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void OrderSystemParticulars::Init(OrderSystemWindow* window) {
    orderSystem = window;
    OnClickAdLis();
}

// The ad allowance is checked once, here. A button hidden by that check also gets no listener, and
// SetWaitAddOrderState does not switch the button itself back on.
void OrderSystemParticulars::OnClickAdLis() {
    using D = eng::Delegate<>;
    if (orderDeleteBtn) orderDeleteBtn->onClick.AddListener(D::Method(this, &OrderSystemParticulars::OnOrderDelete));
    if (orderUnDeleteBtn)
        orderUnDeleteBtn->onClick.AddListener(D::Method(this, &OrderSystemParticulars::OnOrderUnDelete));
    if (goBtn) goBtn->onClick.AddListener(D::Method(this, &OrderSystemParticulars::OnGo));
    if (gainBtn) gainBtn->onClick.AddListener(D::Method(this, &OrderSystemParticulars::OnGain));
    if (advertiGainBtn) advertiGainBtn->onClick.AddListener(D::Method(this, &OrderSystemParticulars::OnAdvertiGain));
    if (AdDataHandler::CanWatchAdToday()) {
        if (addOrderBtn) addOrderBtn->onClick.AddListener(D::Method(this, &OrderSystemParticulars::OnAddOrder));
    } else {
        Show(addOrderBtn, false);
    }
}

// Destroys the whole line objects, not just their components, then drops the references so that
// the next order starts with an empty list.
void OrderSystemParticulars::ClearLines() {
    for (const auto& line : items)
        if (line) eng::Object::Destroy(&line->gameObject());
    items = {};
}

// SetViewMaterialOrder only appends lines, so the previous order's lines have to go first;
// otherwise two guests' needs would be listed together.
void OrderSystemParticulars::SelectOtherOrder(const Order& order) {
    ClearLines();
    SetParticulars(order);
}

void OrderSystemParticulars::SetParticulars(const Order& order) {
    // Copied before anything else, because the view methods and the button handlers read data
    // rather than the argument.
    data = order;
    SetOrderType();
    oneDayMaxDeleteNum = GameConfig::orderSystemDeleteOrderTimesEveryday;
    todayDeleteNum = Orders().GetOrderSystemDeleteOrderTimesToday();
    SetDeleteBtnView();
}

// Shows exactly one of the two buttons. With a limit of 3, two deletions today give 2 < 3 and the
// delete button; a third gives 3 < 3, false, and the button that only explains the limit.
void OrderSystemParticulars::SetDeleteBtnView() {
    const bool canDelete = todayDeleteNum < oneDayMaxDeleteNum;
    Show(orderDeleteBtn, canDelete);
    Show(orderUnDeleteBtn, !canDelete);
}

// Any type other than Material gets the ad view. The reward is written afterwards for both kinds.
void OrderSystemParticulars::SetOrderType() {
    if (data.orderType == OrderTypeEnum::Material) {
        const GuestConfig* guest = GuestConfigMgr::Instance().GetGuestConfigById(data.guestId);
        // A guest id without a config gives an empty name, so the title is still filled in.
        SetViewMaterialOrder(guest ? LocalizationMgr::GetText(guest->guestName) : "");
    } else {
        SetViewAdvertiseOrder();
    }
    if (awardTxt) awardTxt->SetText(data.rewardCoinValue.num.GetShowString());
}

void OrderSystemParticulars::SetViewMaterialOrder(const std::string& guestName) {
    Show(orderMaterialsContentObj, true);
    Show(advertiseObj, false);
    if (orderTitleTxt)
        orderTitleTxt->SetText(StrUtil::ReplacePlaceHolder(LocalizationMgr::GetText("UI_OrderWindow_GuestOrder"), guestName));
    for (const auto& need : data.needMaterials) {
        // Without a template or a parent no line can be made, but the title and the buttons below
        // are still set.
        if (!clone_orderMaterialsItem || !orderMaterialsContent) break;
        eng::GameObject* copy =
            eng::TemplateInstantiator::Instantiate(clone_orderMaterialsItem->gameObject(), orderMaterialsContent.Get());
        auto* line = copy ? copy->GetComponent<OrderMaterialsItem>() : nullptr;
        if (!line) continue;
        line->Init(need);
        // Switched on after Init, so a copy of an inactive template appears with its need already
        // filled in.
        copy->SetActive(true);
        items.emplace_back(line);
    }
    // -1 means no needed material is short, so the order can be claimed; any other id is one that
    // OnGo can lead the player to.
    if (Orders().GetClosestMaterialIdOfOrderNeed(data.id) == -1)
        ViewGainBtn();
    else
        ViewGoBtn();
}

void OrderSystemParticulars::ViewGainBtn() {
    Show(gainBtn, true);
    Show(goBtn, false);
    Show(advertiGainBtn, false);
    // Leaving the ad view rearms the show event, see ViewAdOrderBtn.
    isShowAdButton = false;
}

void OrderSystemParticulars::ViewGoBtn() {
    Show(goBtn, true);
    Show(gainBtn, false);
    Show(advertiGainBtn, false);
    isShowAdButton = false;
}

void OrderSystemParticulars::SetViewAdvertiseOrder() {
    Show(orderMaterialsContentObj, false);
    Show(advertiseObj, true);
    if (orderTitleTxt)
        orderTitleTxt->SetText("<color=#b3664d>" + LocalizationMgr::GetText("UI_OrderWindow_WaiterOrder") + "</color>");
    ViewAdOrderBtn();
}

void OrderSystemParticulars::ViewAdOrderBtn() {
    Show(goBtn, false);
    Show(gainBtn, false);
    // Logs the button once per entry into the ad view. Going from one ad order straight to another
    // logs one event; ad, material, ad logs two, because the material view clears the flag in
    // between.
    if (!isShowAdButton) {
        OrdersServices::Get().Analytics(OrdersAnalyticsEnum::OrderSystemFreeOrderProceedOrderButtonShow);
        isShowAdButton = true;
    }
    Show(advertiGainBtn, true);
}

void OrderSystemParticulars::SetHaveOrderState() {
    Show(waitAddOrderObj, false);
    Show(orderManObj, true);
    Show(awardObj, true);
    // The waiting look is over, so its next appearance counts as a new showing of the refresh
    // button.
    isAdButtonShow = false;
}

void OrderSystemParticulars::HideOrderParts() {
    Show(orderMaterialsContentObj, false);
    Show(orderManObj, false);
    Show(advertiseObj, false);
    Show(awardObj, false);
}

void OrderSystemParticulars::SetNothingState() {
    HideOrderParts();
    Show(waitAddOrderObj, false);
}

// WaitTime calls this on each tick while the board is empty, so the flag keeps the event to one
// per wait: 60 ticks in a row log it once. The text is written again each time and follows the
// current maximum.
void OrderSystemParticulars::SetWaitAddOrderState() {
    HideOrderParts();
    if (!isAdButtonShow) {
        OrdersServices::Get().Analytics(OrdersAnalyticsEnum::OrderSystemRefreshOrderButtonShow);
        isAdButtonShow = true;
    }
    Show(waitAddOrderObj, true);
    AddOrderBtnBottleTxt();
}

void OrderSystemParticulars::AddOrderBtnBottleTxt() {
    if (addOrderBtnBottleTxt)
        addOrderBtnBottleTxt->SetText(StrUtil::ReplacePlaceHolder(
            LocalizationMgr::GetText("UI_OrderWindow_GetOrdersDirectly"), std::to_string(Orders().GetCurMaxOrderNum())));
}

void OrderSystemParticulars::WaitRefreshTimeTxt(int seconds) {
    if (waitOrterTimeTxt) waitOrterTimeTxt->SetText(DateUtil::SecToFormatMinStr(seconds));
}

int64_t OrderSystemParticulars::GetMinRefreshOrder() { return Orders().GetTheLeastRestTimeWaitForGenerateNewOrder(); }

int OrderSystemParticulars::GetMinNumRefreshMaterialOrderID() { return Orders().GetClosestMaterialIdOfOrderNeed(data.id); }

// The rest is read when this is called, not at the first step, so callers change the orders before
// they start it. From a rest of 2 the steps show 2, 1 and 0 and leave -1; the step after that
// rebuilds the board and reads a new rest.
eng::RoutineStep OrderSystemParticulars::WaitTime() {
    // Shared, so that the count survives from one step to the next although the lambda itself is
    // not mutable.
    auto rest = std::make_shared<int64_t>(GetMinRefreshOrder());
    return [self = eng::Ref<OrderSystemParticulars>(this), rest](int step) {
        // The panel can be destroyed between two ticks, so it is looked up again at each step and
        // the routine ends when it is gone.
        OrderSystemParticulars* panel = self.Get();
        // -1 read from the rules means no order is deleted; later a -1 is the count having passed 0.
        if (!panel || !panel->orderSystem || (step == 0 && *rest == -1)) return eng::Wait::Done();
        // Past 0 the board is rebuilt once and the rest read again; a rest still at 0 (the rules' update has not
        // run yet) is read again after the next second, never in the same frame.
        if (*rest < 0) {
            // Passing the current id keeps the player's selection if that order still has a tile.
            panel->orderSystem->ExistOrNotExistOrder(panel->orderSystem->itemMgr ? panel->orderSystem->itemMgr->n_ItemID : -1);
            *rest = panel->GetMinRefreshOrder();
            if (*rest == -1) return eng::Wait::Done();
        }
        // While there are orders the countdown runs without touching the panel, which is showing
        // the selected one.
        if (panel->orderSystem->items.empty()) {
            panel->WaitRefreshTimeTxt(static_cast<int>(*rest));
            // No tile is left to be selected; with -1 the next rebuild makes a fresh choice.
            if (panel->orderSystem->itemMgr) panel->orderSystem->itemMgr->n_ItemID = -1;
            panel->SetWaitAddOrderState();
        }
        LogUtil::Log("刷新倒计时" + std::to_string(*rest));
        --*rest;
        return eng::Wait::Seconds(1);
    };
}

// Clearing the handle makes a second call harmless.
void OrderSystemParticulars::StopCoroutineTime() {
    if (co) eng::Routines::Stop(co);
    co = {};
}

// A refused deletion changes nothing. Otherwise the old countdown stops, the board is rebuilt
// without the order, and a new countdown starts from the rest that now includes this deletion.
void OrderSystemParticulars::OnOrderDelete() {
    if (!Orders().TryDeleteOrder(data.id).result) return;
    StopCoroutineTime();
    if (!orderSystem) return;
    orderSystem->ExistOrNotExistOrder(-1);
    // The countdown begun on opening has its own handle, so StopCoroutineTime does not reach it;
    // left alone, it would tick beside the new one.
    orderSystem->StopInitCo();
    co = StartRoutine(WaitTime());
}

void OrderSystemParticulars::OnOrderUnDelete() { Toast(LocalizationMgr::GetText("showToast_DeleteOrderReachedMax")); }

void OrderSystemParticulars::OnGo() {
    const int materialId = Orders().GetClosestMaterialIdOfOrderNeed(data.id);
    auto pair = MaterialConfigMgr::Instance().GetMaterialConfigsById(materialId);
    GatherMaterialArchitecture* site = pair && MaterialGatherMgr::instance
                                           ? MaterialGatherMgr::instance->GetGatherMaterialArchitectureByType(pair->materialConfig->zoneId)
                                           : nullptr;
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::OrderMaterialNotEnoughGoToGatherMaterial);
    if (site) site->SelectCameraToTop();
    // False skips the camera move to the office, which would pull the view away from the gathering
    // site just chosen.
    if (orderSystem) orderSystem->OnExitWindow(false);
}

void OrderSystemParticulars::OnGain() {
    // The upgrade window arrives asynchronously and this one is closed meanwhile, so the callback
    // carries its own copy of the order.
    Order order = data;
    if (WindowMgr::instance)
        WindowMgr::instance->ShowAsync<GuestUpgradeWindow>("GuestUpgradeWindow", [order](GuestUpgradeWindow* window) {
            if (window) window->Init(order);
        });
    if (orderSystem) orderSystem->Close();
}

void OrderSystemParticulars::OnAdvertiGain() {
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::OrderSystemFreeOrderProceedOrderButtonClicked);
    eng::Ref<OrderSystemParticulars> self(this);
    // Fixed at the tap, so the reward goes to this order even if the selection changes while the
    // ad plays.
    const int orderId = data.id;
    OrdersServices::Get().WatchRewardAd(
        kGainAdOrderFreeAd,
        [self, orderId] {
            int newId = -1;
            Orders().TryRewardAdOrder(orderId, newId);
            LogUtil::Log("广告奖励成功");
            // The reward above does not depend on the panel; only the rebuild needs it to be still
            // there.
            if (OrderSystemParticulars* panel = self.Get())
                if (panel->orderSystem) panel->orderSystem->ExistOrNotExistOrder(-1);
            OrdersServices::Get().PlayFlyManyCoinEffect(nullptr);
        },
        [] { Toast(LocalizationMgr::GetAdFailText()); });
}

void OrderSystemParticulars::OnAddOrder() {
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::OrderSystemRefreshOrderButtonClicked);
    eng::Ref<OrderSystemParticulars> self(this);
    OrdersServices::Get().WatchRewardAd(
        kSupplyOrderAd,
        [self] {
            // Done before the panel is looked up, so an ad watched to the end refreshes the orders
            // even if the board has been closed.
            Orders().UpdateAllOrder(false);
            LogUtil::Log("刷新所有订单成功");
            OrderSystemParticulars* panel = self.Get();
            if (!panel || !panel->orderSystem) return;
            panel->orderSystem->ExistOrNotExistOrder(-1);
            panel->StopCoroutineTime();
            // Restarted after the refresh, so that the count begins from the new rest.
            panel->co = panel->StartRoutine(panel->WaitTime());
        },
        [] { Toast(LocalizationMgr::GetAdFailText()); });
}

}  // namespace game

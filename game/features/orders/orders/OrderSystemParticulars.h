#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Wait.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/features/orders/orders/OrderMaterialsItem.h"
#include "game/state/records/Order.h"

namespace game {

class OrderSystemWindow;

// The details of the selected order: the guest's needs with claim or go-gather, or the waiter's offer for an ad;
// the delete button; and, when every order is deleted, the countdown to the next one with the refresh for an ad.
class OrderSystemParticulars : public eng::Component {
public:
    static constexpr int kSupplyOrderAd = 15;
    static constexpr int kGainAdOrderFreeAd = 16;

    eng::Ref<eng::Text> orderTitleTxt;
    eng::Ref<eng::GameObject> orderManObj;
    eng::Ref<eng::Button> orderDeleteBtn;
    eng::Ref<eng::Button> orderUnDeleteBtn;
    eng::Ref<eng::Button> goBtn;
    eng::Ref<eng::Button> gainBtn;
    eng::Ref<eng::Button> advertiGainBtn;
    eng::Ref<eng::Button> addOrderBtn;
    eng::Ref<eng::GameObject> orderMaterialsContentObj;
    eng::Ref<eng::Transform> orderMaterialsContent;
    eng::Ref<eng::Transform> clone_orderMaterialsItem;
    eng::Ref<eng::GameObject> advertiseObj;
    int oneDayMaxDeleteNum = 0;
    int todayDeleteNum = 0;
    eng::Ref<eng::GameObject> awardObj;
    eng::Ref<eng::Text> awardTxt;
    eng::Ref<eng::GameObject> waitAddOrderObj;
    eng::Ref<eng::Text> waitOrterTimeTxt;
    eng::Ref<eng::Text> addOrderBtnBottleTxt;
    Order data;
    OrderSystemWindow* orderSystem = nullptr;
    std::vector<eng::Ref<OrderMaterialsItem>> items;
    bool isAdButtonShow = false;
    eng::RoutineHandle co;
    bool isShowAdButton = false;

    template <class V>
    void Reflect(V& v) {
        v("orderTitleTxt", orderTitleTxt);
        v("orderManObj", orderManObj);
        v("orderDeleteBtn", orderDeleteBtn);
        v("orderUnDeleteBtn", orderUnDeleteBtn);
        v("goBtn", goBtn);
        v("gainBtn", gainBtn);
        v("advertiGainBtn", advertiGainBtn);
        v("addOrderBtn", addOrderBtn);
        v("orderMaterialsContentObj", orderMaterialsContentObj);
        v("orderMaterialsContent", orderMaterialsContent);
        v("clone_orderMaterialsItem", clone_orderMaterialsItem);
        v("advertiseObj", advertiseObj);
        v("awardObj", awardObj);
        v("awardTxt", awardTxt);
        v("waitAddOrderObj", waitAddOrderObj);
        v("waitOrterTimeTxt", waitOrterTimeTxt);
        v("addOrderBtnBottleTxt", addOrderBtnBottleTxt);
    }

    void Init(OrderSystemWindow* window);
    void OnClickAdLis();
    void SelectOtherOrder(const Order& order);
    void SetParticulars(const Order& order);
    void SetOrderType();
    void SetViewMaterialOrder(const std::string& guestName);
    void SetViewAdvertiseOrder();
    void ViewGoBtn();
    void ViewGainBtn();
    void ViewAdOrderBtn();
    void SetDeleteBtnView();
    void SetHaveOrderState();
    void SetWaitAddOrderState();
    void AddOrderBtnBottleTxt();
    void WaitRefreshTimeTxt(int seconds);
    // The countdown: counts the seconds to the next replacement, rebuilding the board each time it passes 0.
    eng::RoutineStep WaitTime();
    int64_t GetMinRefreshOrder();
    int GetMinNumRefreshMaterialOrderID();
    void OnOrderDelete();
    void OnOrderUnDelete();
    void OnGo();
    void OnGain();
    void OnAdvertiGain();
    void OnAddOrder();
    void StopCoroutineTime();
    void RemoveAll() { StopCoroutineTime(); }
    // Hides the order part and the waiting look (nothing to show).
    void SetNothingState();

private:
    void ClearLines();
    void HideOrderParts();
    static void Show(const eng::Ref<eng::Button>& button, bool shown);
    static void Show(const eng::Ref<eng::GameObject>& go, bool shown);
};

}  // namespace game

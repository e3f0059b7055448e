#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/util/BigNumber.h"
#include "game/features/orders/orders/OrderPointData.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/GamePlayStorageModel.h"
#include "game/state/records/Order.h"

namespace game {

// The order board inside the park record and its rules: the unlock, the board size and highest quality, the
// generation of material and ad orders, their states, deletions with their timed replacement, claims and the tile
// positions of the board window.
class OrderSystemDataHandler {
public:
    // Picks one of `count` candidates (0 .. count-1).
    using Picker = std::function<int(int count)>;
    using IncomeQuery = std::function<BigNumber()>;

    static OrderSystemDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    // The park's income per minute the rewards are sized by; the park's own figure unless replaced.
    void SetIncomeQuery(IncomeQuery query) { _income = std::move(query); }

    bool IsUnlockOrderSystem() const { return _storage->isUnlockOrderSystem; }
    std::vector<Order>& GetCurOrders() { return _storage->curOrders; }
    Order* GetOrderById(int id);
    int GetCurMaxOrderNum() const;
    OrderQualityEnum GetCurMaxOrderQuality() const { return _storage->curMaxOrderQuality; }
    bool IsHighestOrderQualityUpgradeToMax() const;
    const std::vector<BigNumItemData>& GetAllNeedMaterialList() const { return _allNeedMaterialList; }
    bool IsAllMaterialEnoughInOrder(int orderId);
    bool HaveAdOrderInCurOrders() const;
    bool HaveCompleteStateOrderInCurOrders() const;
    bool IsOrderNumInQualityArriveHalfOfCurMaxOrderNum(OrderQualityEnum quality) const;
    int GetClosestMaterialIdOfOrderNeed(int orderId);
    // -1 unless the order is deleted; else the seconds until its replacement (0 or below once due).
    int64_t GetRestTimeWaitForGenerateNewOrderById(int id);
    // -1 when no order is deleted; else the least rest time, never below 0.
    int64_t GetTheLeastRestTimeWaitForGenerateNewOrder();
    OrderCenterPoint GetOrderCenterPointById(int id);
    void SetOrderCenterPoint(const std::vector<OrderPointData>& points);
    bool HaveCourier() const { return _haveCourier; }
    void CleanCourier() { _haveCourier = false; }
    int GetOrderFinishedTimes() const { return _storage->orderFinishedTimes; }
    void AddOrderFinishedTimes() { ++_storage->orderFinishedTimes; }
    int GetOrderSystemAdOrderWatchedTimesToday();
    void AddOrderSystemAdOrderWatchedTimesToday();
    int GetOrderSystemDeleteOrderTimesToday();
    void AddOrderSystemDeleteOrderTimesToday();
    bool IsOrderSystemUpdateToday();
    void SetOrderSystemUpdateTodayTrue();

    DataHandlerCallResult TryUnlockOrderSystem();
    DataHandlerCallResult TryUpgradeCurMaxOrderQuality();
    void UpdateAllOrder(bool closeAdOrderGenerate);
    DataHandlerCallResult TrySupplementAllOrders();
    void FillUpCurOrders();
    void ReplaceAllAdOrders();
    std::optional<Order> GenerateOneNewOrder(bool closeAdOrderGenerate);
    Order* GetOneNewOrder();
    DataHandlerCallResult RemoveOneOrder(int id);
    void UpdateOrdersStateByIsMaterialEnough();
    void UpdateAllDeleteOrderByTimeEnds();
    void UpdateAdOrdersProfit();
    DataHandlerCallResult TryDeleteOrder(int orderId);
    DataHandlerCallResult TryRewardMaterialOrder(int orderId, bool isWatchedAd, int& newOrderId);
    DataHandlerCallResult TryRewardAdOrder(int orderId, int& newOrderId);
    void BuildAllNeedMaterialList();

    // The needs of a material order of `quality` over `minutes` of work, each material drawn by `pick` among the
    // fitting unlocked ones; the work in seconds per pit through `work`. False when a slot finds no material.
    static bool FillMaterialNeeds(Order& order, OrderQualityEnum quality, int minutes, const Picker& pick,
                                  float& work);
    // Coins for `work` seconds of gathering at `income` coins a minute, in single precision.
    static float MaterialOrderReward(float income, float work);
    // The next order id, written back at once: 1, 2, ..., 99999, 0, 1, ...
    int TakeNextOrderId();

private:
    float IncomePerMinute() const;
    std::optional<OrderQualityEnum> DrawQuality() const;
    bool MayGenerateAdOrder(bool closeAdOrderGenerate);
    int ReadDailyCount(const char* key);
    void AddDailyCount(const char* key);
    // The claim's common end: count, remove, announce, courier, replacement; saved in every case.
    DataHandlerCallResult FinishClaim(int orderId, int& newOrderId);

    std::shared_ptr<GamePlayStorageModel> _storage = std::make_shared<GamePlayStorageModel>();
    bool _haveCourier = false;
    std::vector<BigNumItemData> _allNeedMaterialList;
    IncomeQuery _income;
};

}  // namespace game

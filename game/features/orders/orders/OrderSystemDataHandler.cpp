/*
 * Runs the order board as edits on one shared list, curOrders, in the storage record handed to
 * Init. GenerateOneNewOrder only builds an order; UpdateAllOrder, FillUpCurOrders and
 * GetOneNewOrder append it. The summed material needs are a cache outside the record, so the
 * methods here that add, remove or delete orders rebuild it afterwards. A claim pays out first and
 * then goes through FinishClaim, which removes the order before it asks for a replacement. Order
 * pointers point into the list's vector and must not be used after it grows or shrinks.
 */
#include "game/features/orders/orders/OrderSystemDataHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/config/WaiterConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/rules/ParkIncomeCalculator.h"
#include "game/state/handlers/AdDataHandler.h"

namespace game {

namespace {

constexpr int kMaxOrderId = 99999;
// The configured wait is multiplied by 60 because deletion times and DateUtil timestamps are
// compared in seconds.
constexpr int kDeleteCdSec = GameConfig::orderSystemGenerateNewOrderCd * 60;
// The notification dot of a claimable order (OrderComplete).
constexpr auto kOrderCompleteDot = static_cast<RedPointPos>(200);

ItemDataHandler& Items() { return ItemDataHandler::Instance(); }

// The integer Range leaves out its upper bound, hence the + 1: UniformInt(3, 5) can give 3, 4 or
// 5.
int UniformInt(int lower, int upper) { return eng::Random::Range(lower, upper + 1); }

// Gives an index from 0 to count - 1, so callers test for an empty list first.
int RandomPick(int count) { return eng::Random::Range(0, count); }

BigNumItemData Coins(float amount) { return BigNumItemData::GetCoin(BigNumber(static_cast<double>(amount))); }

}  // namespace

OrderSystemDataHandler& OrderSystemDataHandler::Instance() { return eng::SingletonInstance<OrderSystemDataHandler>(); }

// The courier flag and the needs cache are not part of the record, so both are reset for the new
// one. storage must not be null, since the rebuild reads it at once.
void OrderSystemDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    _haveCourier = false;
    BuildAllNeedMaterialList();
}

// A query set through SetIncomeQuery takes precedence over the calculator. The big number is
// narrowed to float here, so the reward arithmetic runs in single precision.
float OrderSystemDataHandler::IncomePerMinute() const {
    BigNumber income = _income ? _income() : ParkIncomeCalculator::GetEveryMinuteProfit();
    return income.GetFloatValue();
}

// The pointer leads into the vector itself, so writes through it change the stored order. It holds
// only until the next push or erase.
Order* OrderSystemDataHandler::GetOrderById(int id) {
    for (auto& order : _storage->curOrders)
        if (order.id == id) return &order;
    return nullptr;
}

int OrderSystemDataHandler::GetCurMaxOrderNum() const {
    int quality = static_cast<int>(_storage->curMaxOrderQuality);
    // The quality indexes a table of three, so a value outside 0 to 2 gives a board size of 0.
    // With that size the fill loops do nothing and GenerateOneNewOrder returns no order.
    if (quality < 0 || quality > 2) return 0;
    return GameConfig::orderSystemMaxOrderNumInQuality[static_cast<size_t>(quality)];
}

bool OrderSystemDataHandler::IsHighestOrderQualityUpgradeToMax() const {
    return _storage->curMaxOrderQuality == GameConfig::orderSystemMaxQuality;
}

// Compares with the live item stock, not with the stored orderState. An order without needs counts
// as satisfied, an unknown id does not.
bool OrderSystemDataHandler::IsAllMaterialEnoughInOrder(int orderId) {
    Order* order = GetOrderById(orderId);
    if (!order) return false;
    for (const auto& need : order->needMaterials)
        if (Items().GetItemNum(need.itemId) < need.num) return false;
    return true;
}

bool OrderSystemDataHandler::HaveAdOrderInCurOrders() const {
    return std::any_of(_storage->curOrders.begin(), _storage->curOrders.end(),
                       [](const Order& o) { return o.orderType == OrderTypeEnum::Ad; });
}

bool OrderSystemDataHandler::HaveCompleteStateOrderInCurOrders() const {
    return std::any_of(_storage->curOrders.begin(), _storage->curOrders.end(),
                       [](const Order& o) { return o.orderState == OrderStateEnum::Complete; });
}

// Deleted material orders still waiting for replacement are counted too, since the state is not
// looked at. The half is an integer division: on a board of 5 it is 2, so two orders of one
// quality already reach it.
bool OrderSystemDataHandler::IsOrderNumInQualityArriveHalfOfCurMaxOrderNum(OrderQualityEnum quality) const {
    auto count = std::count_if(_storage->curOrders.begin(), _storage->curOrders.end(), [quality](const Order& o) {
        return o.orderType == OrderTypeEnum::Material && o.orderQuality == quality;
    });
    return count >= GetCurMaxOrderNum() / 2;
}

// Finds the material closest to being sufficient, the one with the smallest positive shortfall.
// Shortfalls of 0, 7 and 4 pick the third material; on a tie the earlier one stays. The result is
// -1 for an unknown order or when nothing is missing.
int OrderSystemDataHandler::GetClosestMaterialIdOfOrderNeed(int orderId) {
    Order* order = GetOrderById(orderId);
    if (!order) return -1;
    BigNumber best(99999);
    int result = -1;
    for (const auto& need : order->needMaterials) {
        BigNumber shortfall = need.num - Items().GetItemNum(need.itemId);
        if (shortfall > BigNumber::ZERO && shortfall < best) {
            best = shortfall;
            result = need.itemId;
        }
    }
    return result;
}

int64_t OrderSystemDataHandler::GetRestTimeWaitForGenerateNewOrderById(int id) {
    Order* order = GetOrderById(id);
    if (!order || order->orderState != OrderStateEnum::Delete) return -1;
    // With a wait of 600 seconds, an order deleted at 1000 and asked about at 1250 has 350 seconds
    // left.
    return order->deleteOrderTimeSec + kDeleteCdSec - DateUtil::GetTimestamp();
}

int64_t OrderSystemDataHandler::GetTheLeastRestTimeWaitForGenerateNewOrder() {
    int64_t least = -1;
    for (const auto& order : _storage->curOrders) {
        if (order.orderState != OrderStateEnum::Delete) continue;
        // An overdue order counts as 0, and a clock set back cannot show more than the full wait.
        // Since rest is never negative after this, a negative least can only mean that no deleted
        // order was found yet.
        int64_t rest = std::clamp<int64_t>(GetRestTimeWaitForGenerateNewOrderById(order.id), 0, kDeleteCdSec);
        if (least < 0 || rest < least) least = rest;
    }
    return least;
}

OrderCenterPoint OrderSystemDataHandler::GetOrderCenterPointById(int id) {
    Order* order = GetOrderById(id);
    return order ? order->centerPoint : OrderCenterPoint{};
}

// Points whose order has left the board are skipped. The record is saved once after the whole
// batch, so callers should pass all positions together.
void OrderSystemDataHandler::SetOrderCenterPoint(const std::vector<OrderPointData>& points) {
    for (const auto& point : points)
        if (Order* order = GetOrderById(point.id)) order->centerPoint = point.centerPoint;
    MainDataHandler::SaveLocalData();
}

// The daily store keeps floats and the cast cuts off decimals. The small addition stops a count
// held as 2.99999 from being read as 2.
int OrderSystemDataHandler::ReadDailyCount(const char* key) {
    return static_cast<int>(EveryDayStorageDataHandler::Instance().GetData(key, 0).value + 0.0001f);
}

// Saves the daily store right away, separately from the park record that MainDataHandler saves.
void OrderSystemDataHandler::AddDailyCount(const char* key) {
    auto& daily = EveryDayStorageDataHandler::Instance();
    daily.SayData(key, static_cast<float>(ReadDailyCount(key) + 1));
    daily.SaveLocalData();
}

int OrderSystemDataHandler::GetOrderSystemAdOrderWatchedTimesToday() {
    return ReadDailyCount(EveryDayStorageKey::orderSystemAdOrderWatchedTimesToday);
}

void OrderSystemDataHandler::AddOrderSystemAdOrderWatchedTimesToday() {
    AddDailyCount(EveryDayStorageKey::orderSystemAdOrderWatchedTimesToday);
}

int OrderSystemDataHandler::GetOrderSystemDeleteOrderTimesToday() {
    return ReadDailyCount(EveryDayStorageKey::orderSystemDeleteOrderTimesToday);
}

void OrderSystemDataHandler::AddOrderSystemDeleteOrderTimesToday() {
    AddDailyCount(EveryDayStorageKey::orderSystemDeleteOrderTimesToday);
}

// The flag is stored as a number; whatever differs clearly from zero counts as set.
bool OrderSystemDataHandler::IsOrderSystemUpdateToday() {
    float value = EveryDayStorageDataHandler::Instance().GetData(EveryDayStorageKey::isOrderSystemUpdateToday, 0).value;
    return std::fabs(value) > 0.0001f;
}

// Only writes the value and, unlike AddDailyCount, does not save the daily store itself.
void OrderSystemDataHandler::SetOrderSystemUpdateTodayTrue() {
    EveryDayStorageDataHandler::Instance().SayData(EveryDayStorageKey::isOrderSystemUpdateToday, 1);
}

// All conditions are tested before anything changes, so a refused unlock leaves the record as it
// was. Experience is only compared with the threshold, not spent here.
DataHandlerCallResult OrderSystemDataHandler::TryUnlockOrderSystem() {
    auto& materials = MaterialDataHandler::Instance();
    if (_storage->isUnlockOrderSystem) return DataHandlerCallResult::GetFail("已经是解锁状态");
    if (!materials.IsUnlockMaterialSystem()) return DataHandlerCallResult::GetFail("材料系统未解锁");
    if (!materials.IsMaterialZoneUnlock(MaterialZoneIdEnum::GlacierForest))
        return DataHandlerCallResult::GetFail("第一个材料区域未解锁");
    if (!Items().IsExpEnough(GameConfig::orderSystemUnlockNeedExp)) return DataHandlerCallResult::GetFail("经营值不够");
    _storage->isUnlockOrderSystem = true;
    // Passing true keeps ad orders out, so the first board consists of material orders. The event
    // follows the save, so its listeners find the board already filled.
    UpdateAllOrder(true);
    MainDataHandler::SaveLocalData();
    EventMgr::Instance().unlockOrderSystemEvent.Invoke();
    return DataHandlerCallResult::GetSucc("订单系统解锁成功");
}

// The test for the highest quality comes first because next is used as a table index. The unlocked
// materials are only counted, not consumed. The new quality feeds the board size and the quality
// draw, but no order is added here.
DataHandlerCallResult OrderSystemDataHandler::TryUpgradeCurMaxOrderQuality() {
    if (IsHighestOrderQualityUpgradeToMax()) return DataHandlerCallResult::GetFail("订单当前最高品质已升到最高");
    int next = static_cast<int>(_storage->curMaxOrderQuality) + 1;
    int need = GameConfig::orderSystemUnlockOrderQualityNeedMaterialNum[static_cast<size_t>(next)];
    if (MaterialDataHandler::Instance().GetUnlockedMaterialNum() < need)
        return DataHandlerCallResult::GetFail("当前已解锁材料数未达到下一品质所需数量");
    _storage->curMaxOrderQuality = static_cast<OrderQualityEnum>(next);
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc("品质升级成功");
}

// Throws the whole board away, including deleted orders still waiting for their replacement, and
// builds a new one. Clearing first matters because GenerateOneNewOrder refuses to work on a full
// board. If one generation fails the loop stops and the board stays short.
void OrderSystemDataHandler::UpdateAllOrder(bool closeAdOrderGenerate) {
    _storage->curOrders = {};
    for (int i = 0, n = GetCurMaxOrderNum(); i < n; ++i) {
        auto order = GenerateOneNewOrder(closeAdOrderGenerate);
        if (!order) break;
        _storage->curOrders.push_back(std::move(*order));
    }
    BuildAllNeedMaterialList();
    // New orders start as UnComplete although the stock may already cover them, so their states
    // are worked out here.
    UpdateOrdersStateByIsMaterialEnough();
    // Flagged before the save, so the day's regeneration reaches the file with it.
    SetOrderSystemUpdateTodayTrue();
    MainDataHandler::SaveLocalData();
}

// Regenerates the entire board instead of topping it up, and reports success even when generation
// stopped early. FillUpCurOrders is the method that keeps existing orders.
DataHandlerCallResult OrderSystemDataHandler::TrySupplementAllOrders() {
    UpdateAllOrder(false);
    return DataHandlerCallResult::GetSucc();
}

// Adds only what is missing and leaves present orders alone. The break on failure is needed, as
// the size would otherwise never reach the limit and the loop would not end. States are not
// refreshed, so added orders stay UnComplete until UpdateOrdersStateByIsMaterialEnough runs.
void OrderSystemDataHandler::FillUpCurOrders() {
    while (static_cast<int>(_storage->curOrders.size()) < GetCurMaxOrderNum()) {
        auto order = GenerateOneNewOrder(false);
        if (!order) break;
        _storage->curOrders.push_back(std::move(*order));
    }
    BuildAllNeedMaterialList();
    MainDataHandler::SaveLocalData();
}

void OrderSystemDataHandler::ReplaceAllAdOrders() {
    // The ids are gathered first because RemoveOneOrder erases from the vector this loop walks.
    // The refill permits ad orders, so one of the new orders may be an ad order again.
    std::vector<int> adIds;
    for (const auto& order : _storage->curOrders)
        if (order.orderType == OrderTypeEnum::Ad) adIds.push_back(order.id);
    for (int id : adIds) RemoveOneOrder(id);
    FillUpCurOrders();
}

int OrderSystemDataHandler::TakeNextOrderId() {
    int id = _storage->newestOrderId >= kMaxOrderId ? 0 : _storage->newestOrderId + 1;
    _storage->newestOrderId = id;
    return id;
}

// An ad order already on the board blocks another, so generation keeps at most one there. The
// day's watched count and the ad handler's own answer must allow it as well.
bool OrderSystemDataHandler::MayGenerateAdOrder(bool closeAdOrderGenerate) {
    if (closeAdOrderGenerate || HaveAdOrderInCurOrders()) return false;
    if (GetOrderSystemAdOrderWatchedTimesToday() >= GameConfig::orderSystemAdOrderWatchedTimesEveryday) return false;
    return AdDataHandler::CanWatchAdToday();
}

// A quality that already fills half the board gets weight 0, which keeps the mix varied. The
// position in weights is the quality itself, so each one must push an entry, even a zero. With
// highest quality 1, a board of 5 and two material orders of quality 0, the weights are 0 and the
// configured weight of quality 1.
std::optional<OrderQualityEnum> OrderSystemDataHandler::DrawQuality() const {
    std::vector<int> weights;
    for (int q = 0; q <= static_cast<int>(_storage->curMaxOrderQuality) && q < 3; ++q) {
        bool full = IsOrderNumInQualityArriveHalfOfCurMaxOrderNum(static_cast<OrderQualityEnum>(q));
        weights.push_back(full ? 0 : GameConfig::orderSystemOrderQualityWeight[static_cast<size_t>(q)]);
    }
    return static_cast<OrderQualityEnum>(RandomUtil::GetIndexByInputWeight(weights));
}

// Each slot gets a share of the order's time as a budget and turns it into an amount of one
// material. At a rate of 0.5 and 20 minutes the budget is 600 seconds; a material taking 45
// seconds gives 13.33, rounded to 13. With 3 pits that adds 13 * 45 / 3 = 195 seconds to work. On
// failure the order keeps the slots filled so far, so the caller has to discard it.
bool OrderSystemDataHandler::FillMaterialNeeds(Order& order, OrderQualityEnum quality, int minutes,
                                               const Picker& pick, float& work) {
    const auto q = static_cast<size_t>(quality);
    auto& config = MaterialConfigMgr::Instance();
    std::vector<int> chosen;
    order.needMaterials.clear();
    work = 0;
    for (size_t slot = 0; slot < 3; ++slot) {
        float rate = GameConfig::orderSystemMaterialTimeRate[q][slot];
        // A zero rate ends the order's list, so a quality can use fewer than three materials.
        // Slots after the zero are not looked at.
        if (std::fabs(rate) < 0.0001f) break;
        float budget = rate * static_cast<float>(minutes) * 60.0f;
        std::vector<int> candidates;
        // Materials taken by earlier slots are dropped, so an order never lists the same one
        // twice.
        for (int id : config.GetMaterialConfigProductTimeLessThanInputTimeWhenUnlock(budget))
            if (std::find(chosen.begin(), chosen.end(), id) == chosen.end()) candidates.push_back(id);
        if (candidates.empty()) return false;
        // The picker is supplied by the caller, so its answer is forced into the index range. The
        // empty check above keeps the upper limit from falling below 0.
        int material = candidates[static_cast<size_t>(std::clamp(pick(static_cast<int>(candidates.size())), 0,
                                                                 static_cast<int>(candidates.size()) - 1))];
        chosen.push_back(material);
        const MaterialConfig& row = *config.GetMaterialConfigsById(material)->materialConfig;
        const float productSec = static_cast<float>(row.productSec);
        // Rounds halves to the even neighbour (the default rounding mode).
        const float amount = std::nearbyint(budget / productSec);
        order.needMaterials.emplace_back(material, BigNumber(static_cast<double>(amount)));
        // Several pits work in parallel and shorten the time. A count of 0 is treated as 1 to
        // avoid dividing by zero.
        int pits = MaterialDataHandler::Instance().GetUnlockedMaterialPitNum(row.zoneId);
        work += productSec * amount / static_cast<float>(pits == 0 ? 1 : pits);
    }
    return true;
}

float OrderSystemDataHandler::MaterialOrderReward(float income, float work) {
    return income * (work / 60.0f) * GameConfig::orderSystemRewardAdjustmentCoefficient *
           GameConfig::orderSystemMultipleProfit;
}

// Returns the order by value and leaves the board unchanged; the caller appends it. There is no
// order when the board is full, no guest is unlocked, an ad order finds no waiter, or a material
// slot finds no candidate.
std::optional<Order> OrderSystemDataHandler::GenerateOneNewOrder(bool closeAdOrderGenerate) {
    if (static_cast<int>(_storage->curOrders.size()) >= GetCurMaxOrderNum()) return std::nullopt;
    const float income = IncomePerMinute();
    Order order;
    // The id is used up here, so an attempt that fails further down leaves a gap in the numbering.
    order.id = TakeNextOrderId();
    order.orderState = OrderStateEnum::UnComplete;
    std::vector<int> guests = GuestDataHandler::Instance().GetUnlockedGuestList();
    if (guests.empty()) {
        LogUtil::LogErr("订单生成失败：没有已解锁的顾客");
        return std::nullopt;
    }
    order.guestId = guests[static_cast<size_t>(RandomPick(static_cast<int>(guests.size())))];
    const bool mayAd = MayGenerateAdOrder(closeAdOrderGenerate);
    // Index 0 stands for an ad order and index 1 for a material order. When ads are ruled out the
    // weights become 0 and 1, leaving only the material order.
    const int weights[2] = {mayAd ? GameConfig::orderSystemAdOrderWeight : 0,
                            mayAd ? GameConfig::orderSystemMaterialOrderWeight : 1};
    if (RandomUtil::GetIndexByInputWeight(weights) == 0) {
        std::vector<int> waiters = WaiterConfigMgr::Instance().GetAllWaiterIdList();
        if (waiters.empty()) {
            LogUtil::LogErr("订单生成失败：没有服务员配置");
            return std::nullopt;
        }
        order.orderType = OrderTypeEnum::Ad;
        int minutes = UniformInt(GameConfig::orderSystemAdOrderRewardCoefficientLowerBound,
                                 GameConfig::orderSystemAdOrderRewardCoefficientUpperBound);
        // The reward is the income of the drawn number of minutes: 120 coins a minute and 15
        // minutes give 1800.
        order.rewardCoinValue = Coins(income * static_cast<float>(minutes));
        order.waiterId = waiters[static_cast<size_t>(RandomPick(static_cast<int>(waiters.size())))];
        return order;
    }
    order.orderType = OrderTypeEnum::Material;
    // DrawQuality has a single return and it carries a value, so the optional is never empty here.
    order.orderQuality = *DrawQuality();
    const auto q = static_cast<size_t>(order.orderQuality);
    int minutes = UniformInt(GameConfig::orderSystemOrderTimeLowerBound[q], GameConfig::orderSystemOrderTimeUpperBound[q]);
    float work = 0;
    if (!FillMaterialNeeds(order, order.orderQuality, minutes, RandomPick, work)) return std::nullopt;
    order.rewardCoinValue = Coins(MaterialOrderReward(income, work));
    return order;
}

// The id is copied before the order is moved into the list, and the lookup at the end yields a
// pointer to the stored element. Other Order pointers may be stale after the push. Nothing is
// saved here; the callers in this class do that.
Order* OrderSystemDataHandler::GetOneNewOrder() {
    auto order = GenerateOneNewOrder(false);
    if (!order) return nullptr;
    int id = order->id;
    _storage->curOrders.push_back(std::move(*order));
    UpdateOrdersStateByIsMaterialEnough();
    BuildAllNeedMaterialList();
    return GetOrderById(id);
}

// Erases the order at once, without the waiting time that TryDeleteOrder starts, and does not
// save. Pointers to orders are stale afterwards, so callers go on with ids.
DataHandlerCallResult OrderSystemDataHandler::RemoveOneOrder(int id) {
    auto& orders = _storage->curOrders;
    auto it = std::find_if(orders.begin(), orders.end(), [id](const Order& o) { return o.id == id; });
    if (it == orders.end()) return DataHandlerCallResult::GetFail("未在列表中找见该订单");
    orders.erase(it);
    BuildAllNeedMaterialList();
    return DataHandlerCallResult::GetSucc("订单移除成功");
}

// Each order is compared with the full stock, not with what other orders would leave. With 5 of a
// material in stock, two orders needing 5 each both become Complete, and claiming one makes
// another pass necessary. The dot is shown or cleared on each call, and ad orders have no
// influence on it.
void OrderSystemDataHandler::UpdateOrdersStateByIsMaterialEnough() {
    bool anyComplete = false;
    for (auto& order : _storage->curOrders) {
        if (order.orderType != OrderTypeEnum::Material || order.orderState == OrderStateEnum::Delete) continue;
        bool enough = IsAllMaterialEnoughInOrder(order.id);
        order.orderState = enough ? OrderStateEnum::Complete : OrderStateEnum::UnComplete;
        anyComplete = anyComplete || enough;
    }
    if (anyComplete)
        EventMgr::Instance().RedPointShowEvent.Invoke(kOrderCompleteDot);
    else
        EventMgr::Instance().RedPointClearEvent.Invoke(kOrderCompleteDot);
}

void OrderSystemDataHandler::UpdateAllDeleteOrderByTimeEnds() {
    // Removal and replacement both change the live vector, so the loop walks a copy.
    const std::vector<Order> snapshot = _storage->curOrders;
    bool removed = false;
    for (const auto& order : snapshot) {
        // The state is tested first because the rest time is -1 for orders that are not deleted,
        // which would otherwise pass as due.
        if (order.orderState != OrderStateEnum::Delete || GetRestTimeWaitForGenerateNewOrderById(order.id) > 0) continue;
        // The old order must go before the new one is requested, since a full board yields no new
        // order.
        RemoveOneOrder(order.id);
        removed = true;
        GetOneNewOrder();
    }
    if (removed) MainDataHandler::SaveLocalData();
}

// Draws the minutes anew and applies the current income, so a waiting ad order keeps up with the
// park. Material orders keep the reward fixed at their generation. The result is not saved here.
void OrderSystemDataHandler::UpdateAdOrdersProfit() {
    const float income = IncomePerMinute();
    for (auto& order : _storage->curOrders) {
        if (order.orderType != OrderTypeEnum::Ad) continue;
        int minutes = UniformInt(GameConfig::orderSystemAdOrderRewardCoefficientLowerBound,
                                 GameConfig::orderSystemAdOrderRewardCoefficientUpperBound);
        order.rewardCoinValue = Coins(income * static_cast<float>(minutes));
    }
}

DataHandlerCallResult OrderSystemDataHandler::TryDeleteOrder(int orderId) {
    if (GetOrderSystemDeleteOrderTimesToday() >= GameConfig::orderSystemDeleteOrderTimesEveryday)
        return DataHandlerCallResult::GetFail("今日删除订单次数已达上限");
    Order* order = GetOrderById(orderId);
    if (!order) return DataHandlerCallResult::GetFail("当前订单列表中没有此订单");
    // The order stays in the list as a placeholder. It still counts towards the board size, which
    // keeps its place closed until UpdateAllDeleteOrderByTimeEnds swaps it after the wait.
    order->orderState = OrderStateEnum::Delete;
    order->deleteOrderTimeSec = DateUtil::GetTimestamp();
    AddOrderSystemDeleteOrderTimesToday();
    BuildAllNeedMaterialList();
    MainDataHandler::SaveLocalData();
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::DeleteOrder);
    return DataHandlerCallResult::GetSucc("订单删除成功");
}

// Works with the id because the caller's Order pointer is no longer valid after the removal. Both
// callers set newOrderId to -1 beforehand, and it keeps that value when no replacement comes.
DataHandlerCallResult OrderSystemDataHandler::FinishClaim(int orderId, int& newOrderId) {
    ++_storage->orderFinishedTimes;
    RemoveOneOrder(orderId);
    EventMgr::Instance().rewardOrder.Invoke();
    _haveCourier = true;
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::CompleteOrder);
    // The claim stands whether or not a replacement can be made; the board is then one order short.
    if (Order* replacement = GetOneNewOrder())
        newOrderId = replacement->id;
    else
        LogUtil::LogWarn("新订单生成失败");
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

DataHandlerCallResult OrderSystemDataHandler::TryRewardMaterialOrder(int orderId, bool isWatchedAd, int& newOrderId) {
    newOrderId = -1;
    Order* order = GetOrderById(orderId);
    if (!order) return DataHandlerCallResult::GetFail("当前订单列表中没有此订单");
    if (order->orderType != OrderTypeEnum::Material) return DataHandlerCallResult::GetFail("订单类型错误");
    // The stock is checked again because the stored state may be older than the last spending.
    if (!IsAllMaterialEnoughInOrder(orderId)) return DataHandlerCallResult::GetFail("材料不足");
    // Materials are taken before the coins are paid, so a failed deduction ends the claim with no
    // reward given.
    if (!Items().SpendItem(order->needMaterials).result) return DataHandlerCallResult::GetFail("材料扣除失败");
    // Doubles the amount in the order itself, 390 becoming 780; the order leaves the board in this
    // same call.
    if (isWatchedAd) order->rewardCoinValue.num = order->rewardCoinValue.num * BigNumber(2);
    Items().GainItem(order->rewardCoinValue);
    // Must run before FinishClaim, which erases the order that order points to.
    GuestDataHandler::Instance().TryGainExp(order->guestId, GameConfig::orderSystemGuestGetExp);
    return FinishClaim(orderId, newOrderId);
}

DataHandlerCallResult OrderSystemDataHandler::TryRewardAdOrder(int orderId, int& newOrderId) {
    newOrderId = -1;
    Order* order = GetOrderById(orderId);
    if (!order) return DataHandlerCallResult::GetFail("当前订单列表中没有此订单");
    if (order->orderType != OrderTypeEnum::Ad) return DataHandlerCallResult::GetFail("订单类型错误");
    Items().GainItem(order->rewardCoinValue);
    // Counted before FinishClaim generates the replacement, so the daily limit already includes
    // this ad. With a limit of 5 and 4 watched before, the replacement cannot be an ad order.
    AddOrderSystemAdOrderWatchedTimesToday();
    return FinishClaim(orderId, newOrderId);
}

// Merges the needs of the open material orders by item: 3 of an item in one order and 4 in another
// become one entry of 7. Each entry starts as a copy, so adding to it leaves the orders untouched.
// An exception is logged and leaves the list as far as it was built.
void OrderSystemDataHandler::BuildAllNeedMaterialList() {
    _allNeedMaterialList = {};
    try {
        for (const auto& order : _storage->curOrders) {
            if (order.orderType != OrderTypeEnum::Material || order.orderState == OrderStateEnum::Delete) continue;
            for (const auto& need : order.needMaterials) {
                auto it = std::find_if(_allNeedMaterialList.begin(), _allNeedMaterialList.end(),
                                       [&](const BigNumItemData& e) { return e.itemId == need.itemId; });
                if (it != _allNeedMaterialList.end())
                    it->num = it->num + need.num;
                else
                    _allNeedMaterialList.push_back(need);
            }
        }
    } catch (const std::exception& e) {
        LogUtil::LogErr(std::string("构造当前全部订单所需材料表出错：") + e.what());
    }
}

}  // namespace game

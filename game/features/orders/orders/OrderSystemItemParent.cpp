/*
 * Lays out the board's tiles and tracks which one is selected. Init measures the area and must run
 * before RefreshAllOrder, which destroys the old tiles and creates one for each order that has or
 * finds a place. Saved positions are reused, new ones are drawn at random until they avoid the
 * recorded areas, and all are handed back to OrderSystemDataHandler in one batch. A tapped tile
 * comes back through OnTileTicked, which moves the highlight and updates the details panel.
 */
#include "game/features/orders/orders/OrderSystemItemParent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/util/LogUtil.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemParticulars.h"
#include "game/features/orders/orders/OrderSystemWindow.h"

namespace game {

namespace {

// Accepts the bounds in either order and excludes them, so tiles that merely touch do not count as
// overlapping.
bool Between(float value, float a, float b) { return value > std::min(a, b) && value < std::max(a, b); }

}  // namespace

void OrderSystemItemParent::Init(OrderSystemWindow* window) {
    orderSystem = window;
    SetPosNumericalValue();
}

void OrderSystemItemParent::SetPosNumericalValue() {
    if (!orderItemObj || !createItemParent) return;
    itemSize_X = orderItemObj->sizeDelta().x;
    itemSize_Y = orderItemObj->sizeDelta().y;
    eng::Vector2 area = createItemParent->rect().size();
    // Limits for a tile's centre, measured from the middle of the area, that keep the whole tile
    // inside. An area 1000 wide and a tile 200 wide allow -400 to 400.
    minAstrictCentralPoint_X = itemSize_X / 2 - area.x / 2;
    maxAstrictCentralPoint_X = area.x / 2 - itemSize_X / 2;
    minAstrictCentralPoint_Y = itemSize_Y / 2 - area.y / 2;
    maxAstrictCentralPoint_Y = area.y / 2 - itemSize_Y / 2;
}

void OrderSystemItemParent::RefreshAllOrder(const std::vector<Order>& orders) {
    for (const auto& item : _items)
        if (item) eng::Object::Destroy(&item->gameObject());
    _items = {};
    GetAllOrderAndCreateOrderItem(orders);
}

void OrderSystemItemParent::GetAllOrderAndCreateOrderItem(const std::vector<Order>& orders) {
    LogUtil::Log("当前订单数量:" + std::to_string(orders.size()));
    pointDatas = {};
    astrictAreas = {};
    auto& rules = OrderSystemDataHandler::Instance();
    for (const auto& order : orders) {
        OrderCenterPoint saved = rules.GetOrderCenterPointById(order.id);
        // A position at the origin is taken as not placed yet.
        if (std::fabs(saved.x) < 0.0001f && std::fabs(saved.y) < 0.0001f)
            CreateRandomItem(order);
        else
            CreateHavePointItem(order);
    }
    // Written after the loop, so the record is saved once and not for each tile.
    rules.SetOrderCenterPoint(pointDatas);
}

void OrderSystemItemParent::CreateTile(const Order& order, OrderCenterPoint at) {
    if (!orderItemObj || !createItemParent) return;
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(orderItemObj->gameObject(), createItemParent.Get());
    auto* tile = copy ? copy->GetComponent<OrderSystemItem>() : nullptr;
    if (!tile) return;
    static_cast<eng::RectTransform&>(copy->transform()).SetAnchoredPosition({at.x, at.y});
    tile->Init(order, this);
    _items.emplace_back(tile);
    copy->SetActive(true);
}

// Draws spots until one is free or the attempts run out. In the latter case the order gets neither
// tile nor saved point, so the next refresh tries again.
void OrderSystemItemParent::CreateRandomItem(const Order& order) {
    for (maxNum = 0; maxNum < kMaxPlacementAttempts; ++maxNum) {
        OrderCenterPoint spot{eng::Random::Range(minAstrictCentralPoint_X, maxAstrictCentralPoint_X),
                              eng::Random::Range(minAstrictCentralPoint_Y, maxAstrictCentralPoint_Y)};
        if (!isDisqualificationArea(spot)) continue;
        CreateTile(order, spot);
        AddRecordAstrict(spot);
        pointDatas.push_back({order.id, spot});
        maxNum = 0;
        return;
    }
    LogUtil::Log("随机位置超出次数");
    maxNum = 0;
}

// The saved spot is used without an overlap test, but recorded so that tiles placed later at
// random keep clear of it.
void OrderSystemItemParent::CreateHavePointItem(const Order& order) {
    OrderCenterPoint saved = OrderSystemDataHandler::Instance().GetOrderCenterPointById(order.id);
    AddRecordAstrict(saved);
    pointDatas.push_back({order.id, saved});
    CreateTile(order, saved);
}

// startY is the top edge and endY the bottom. A 200 by 100 tile centred at (100, 50) gives 0, 200,
// 100, 0.
void OrderSystemItemParent::AddRecordAstrict(OrderCenterPoint p) {
    astrictAreas.push_back({p.x - itemSize_X / 2, p.x + itemSize_X / 2, p.y + itemSize_Y / 2, p.y - itemSize_Y / 2});
}

// Despite its name, true means the spot is free. It is refused when a vertical and a horizontal
// edge of the new tile both fall inside a recorded area. With 200 by 100 tiles and one at (0, 0),
// a centre at (150, 30) has its left edge at 50 and its bottom at -20, so it is refused; (250, 30)
// is free.
bool OrderSystemItemParent::isDisqualificationArea(OrderCenterPoint p) const {
    const float l = p.x - itemSize_X / 2, r = p.x + itemSize_X / 2;
    const float b = p.y - itemSize_Y / 2, t = p.y + itemSize_Y / 2;
    for (const auto& area : astrictAreas) {
        const bool verticalHit = Between(b, area.endY, area.startY) || Between(t, area.endY, area.startY);
        if ((Between(l, area.startX, area.endX) || Between(r, area.startX, area.endX)) && verticalHit) return false;
    }
    return true;
}

// Left and top edges identify the area, since all tiles share one size; the tolerance absorbs
// float rounding.
void OrderSystemItemParent::RemoveRecordAstrict(OrderCenterPoint p) {
    const float l = p.x - itemSize_X / 2, t = p.y + itemSize_Y / 2;
    std::erase_if(astrictAreas, [&](const HaveArea& a) {
        return std::fabs(a.startX - l) < 0.0001f && std::fabs(a.startY - t) < 0.0001f;
    });
}

OrderSystemItem* OrderSystemItemParent::GetOrderSystemItemByOrderData(int id) const {
    if (id == -1) return nullptr;
    for (const auto& item : _items)
        if (item && item->data.id == id) return item.Get();
    return nullptr;
}

OrderSystemItem* OrderSystemItemParent::GetRandomOrderItem() const {
    auto items = GetOrderItems();
    if (items.empty()) return nullptr;
    return items[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(items.size())))];
}

void OrderSystemItemParent::SetAllOrderState() {
    for (OrderSystemItem* item : GetOrderItems()) item->SetOrderState();
}

std::vector<OrderSystemItem*> OrderSystemItemParent::GetOrderItems() const {
    std::vector<OrderSystemItem*> items;
    // Leaves out tiles already destroyed, so callers can use the pointers without testing them.
    for (const auto& item : _items)
        if (item && !item->isDestroyed()) items.push_back(item.Get());
    return items;
}

void OrderSystemItemParent::OnTileTicked(OrderSystemItem& tile) {
    n_ItemID = tile.data.id;
    // All tiles go back to plain first, so only the tapped one ends up selected.
    SetAllOrderState();
    tile.SetStateToTickUnOrder();
    if (orderSystem && orderSystem->particularsMgr) orderSystem->particularsMgr->SelectOtherOrder(tile.data);
}

}  // namespace game

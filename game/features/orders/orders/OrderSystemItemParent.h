#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/RectTransform.h"
#include "game/features/orders/orders/HaveArea.h"
#include "game/features/orders/orders/OrderPointData.h"
#include "game/features/orders/orders/OrderSystemItem.h"

namespace game {

class OrderSystemWindow;

// The order board: one tile per shown order, scattered at random places that do not overlap and that stay where
// they were first put.
class OrderSystemItemParent : public eng::Component {
public:
    static constexpr int kMaxPlacementAttempts = 1001;

    eng::Ref<eng::RectTransform> orderItemObj;
    eng::Ref<eng::RectTransform> createItemParent;
    float itemSize_X = 0;
    float itemSize_Y = 0;
    float minAstrictCentralPoint_X = 0;
    float maxAstrictCentralPoint_X = 0;
    float minAstrictCentralPoint_Y = 0;
    float maxAstrictCentralPoint_Y = 0;
    std::vector<HaveArea> astrictAreas;
    std::vector<eng::Ref<OrderSystemItem>> _items;
    int n_ItemID = -1;
    OrderSystemWindow* orderSystem = nullptr;
    std::vector<OrderPointData> pointDatas;
    int maxNum = 0;

    template <class V>
    void Reflect(V& v) {
        v("orderItemObj", orderItemObj);
        v("createItemParent", createItemParent);
    }

    void Init(OrderSystemWindow* window);
    void SetPosNumericalValue();
    void RefreshAllOrder(const std::vector<Order>& orders);
    void GetAllOrderAndCreateOrderItem(const std::vector<Order>& orders);
    void CreateRandomItem(const Order& order);
    void CreateHavePointItem(const Order& order);
    void AddRecordAstrict(OrderCenterPoint point);
    // True when a tile centred there overlaps none placed before it.
    bool isDisqualificationArea(OrderCenterPoint point) const;
    void RemoveRecordAstrict(OrderCenterPoint point);
    OrderSystemItem* GetOrderSystemItemByOrderData(int id) const;
    OrderSystemItem* GetRandomOrderItem() const;
    void SetAllOrderState();
    std::vector<OrderSystemItem*> GetOrderItems() const;
    // A tile was tapped: it becomes the selection and the panel shows its order.
    void OnTileTicked(OrderSystemItem& tile);

private:
    void CreateTile(const Order& order, OrderCenterPoint at);
};

}  // namespace game
